#include "wizard/refusal_texts.h"

#include "common/task_texts.h"
#include "wizard/message_text.h"
#include "wizard/wizard_text.h"

#include <cstdio>

namespace zep {
namespace {

// A value as a whole number, however large a refused estimate is.
std::string whole_number(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
}

// "<text 162> <chain>. <text 329>." — the tail every grid message ends with.
std::string where_tail(const ShellTables& shell, int chainNo) {
    return compose(shell, WizardText::OfChain, " ", chainNo, ". ", WizardText::CorrectTheData, ".");
}

std::string operation_row_text(const ShellTables& shell, WizardText lead, const std::string& column,
                               const TaskRefusalValue& r) {
    return compose(shell, lead, " \"", column, "\" ", WizardText::InRow, " ", r.row + 1, " ",
                   where_tail(shell, r.chainNo));
}

std::string variant_row_text(const ShellTables& shell, WizardText lead, const TaskRefusalValue& r) {
    return compose(shell, lead, " ", r.variantNo, " ", WizardText::OfOperation, " ", r.opNo, " ",
                   where_tail(shell, r.chainNo));
}

// The cell of the variant grid that does not convert, by its row and its column's caption.
std::string variant_cell_text(const ShellTables& shell, const TaskRefusalValue& r) {
    return compose(shell, WizardText::VariantNumberInvalid, " ", r.variantNo, " ", WizardText::OfOperation,
                   " ", r.opNo, " ", WizardText::OfChain, " ", r.chainNo, " (", WizardText::RowWord, " ",
                   r.row + 1, ", ", WizardText::ColumnWord, " \"", r.subject, "\"). ",
                   WizardText::CorrectTheData, ".");
}

} // namespace

std::string task_refusal_text(const ShellTables& shell, const TaskRefusalValue& r) {
    const std::string variantCount = wizard_text(shell, WizardText::VariantCountColumn);
    switch (r.kind) {
    case TaskRefusal::BlankOperationName:
        return operation_row_text(shell, WizardText::EmptyCellInColumn,
                                  task_text(shell, TaskText::OperationName), r);
    case TaskRefusal::BlankVariantCount:
        return operation_row_text(shell, WizardText::EmptyCellInColumn, variantCount, r);
    case TaskRefusal::VariantCountNotWhole:
        return operation_row_text(shell, WizardText::InvalidNumberInColumn, variantCount, r);
    case TaskRefusal::VariantCountOutOfRange:
        return compose(shell, WizardText::VariantCountOutOfRange, " ", r.row + 1, " ",
                       where_tail(shell, r.chainNo));
    case TaskRefusal::BlankEssence:
        return variant_row_text(shell, WizardText::VariantEssenceMissing, r);
    case TaskRefusal::CellNotANumber:
        return r.subject.empty() ? variant_row_text(shell, WizardText::VariantNumberInvalid, r)
                                 : variant_cell_text(shell, r);
    case TaskRefusal::UnboundedOperation:
        return compose(shell, WizardText::PathTimeUnbounded, " ", r.opNo, " ",
                       WizardText::OfChainAfterOperation, " ", r.chainNo, ".");
    case TaskRefusal::TooManyPhaseStates:
        return compose(shell, WizardText::EstimatedPhaseStates, " ", whole_number(r.value), ", ",
                       WizardText::ExceedsLimitOfPhaseStates, " (", whole_number(r.limit), " ",
                       WizardText::InThisVersion, "). ", WizardText::IncreaseTact, ".");
    case TaskRefusal::TooFewSubgraphsAllowed:
        return compose(shell, WizardText::NoNumberingForAllowed, " ", whole_number(r.value), ". ",
                       WizardText::IncreaseAllowedSubgraphs, " \"... (", WizardText::Step, " 2 ",
                       WizardText::StepOf, " 8)\".");
    case TaskRefusal::NoNumbering:
        return compose(shell, WizardText::NoNumberingAtAll, ". ", WizardText::CorrectTheData, ".");
    }
    return {};
}

namespace {

std::string megabytes(std::uint64_t bytes) {
    return std::to_string(bytes >> 20);
}

std::string workbook_reason(const ShellTables& shell, const WorkbookError& e) {
    using Kind = WorkbookError::Kind;
    switch (e.kind) {
    case Kind::Unreadable:
        return compose(shell, WizardText::WorkbookUnreadable, e.detail.empty() ? "" : " (" + e.detail + ")");
    case Kind::NotAWorkbook:
        return compose(shell, WizardText::NotAWorkbook);
    case Kind::TooLarge:
        break;
    case Kind::Damaged: {
        std::string place;
        if (e.cell.sheet >= 0)
            place = compose(shell, ", ", WizardText::WorkbookSheet, " ", e.cell.sheet + 1, ", ",
                            WizardText::WorkbookCellWord, " ", cell_name(e.cell.row, e.cell.column));
        else if (!e.part.empty())
            place = ", " + e.part;
        return compose(shell, WizardText::WorkbookDamaged, place);
    }
    }
    const WorkbookExcess x = e.excess.value_or(WorkbookExcess{});
    switch (x.kind) {
    case WorkbookExcess::Kind::PartTooLarge:
        return compose(shell, WizardText::WorkbookPart, " ", x.part, " ", WizardText::UnpacksToMoreThan, " ",
                       megabytes(x.limit), " ", WizardText::Megabytes);
    case WorkbookExcess::Kind::WorkbookTooLarge:
        return compose(shell, WizardText::WorkbookUnpacksToMoreThan, " ", megabytes(x.limit), " ",
                       WizardText::Megabytes);
    case WorkbookExcess::Kind::TooManyCells:
        return compose(shell, WizardText::TooManyWorkbookCells, " (> ", std::to_string(x.limit), ")");
    case WorkbookExcess::Kind::TooManyStrings:
        return compose(shell, WizardText::TooManyWorkbookStrings, " (> ", std::to_string(x.limit), ")");
    case WorkbookExcess::Kind::Damaged:
        break;
    }
    return compose(shell, WizardText::WorkbookDamaged);
}

} // namespace

std::string workbook_refusal_text(const ShellTables& shell, const WorkbookError& error) {
    return compose(shell, WizardText::WorkbookNotImported, " \"", error.file.filename().string(),
                   "\": ", workbook_reason(shell, error), ".");
}

std::string conversion_notice(const ShellTables& shell, int count) {
    if (count <= 0)
        return {};
    if (count == 1)
        return compose(shell, WizardText::OneOperationConverted, ", ", WizardText::KeepingSingleVariant, ".");
    return compose(shell, WizardText::AutomaticallyConverted, " ", count, " ", WizardText::OrdinaryOperations,
                   " ", WizardText::IntoCriticalSingleVariant, ".");
}

} // namespace zep
