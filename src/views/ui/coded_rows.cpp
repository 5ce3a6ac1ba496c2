#include "views/ui/coded_rows.h"

#include "common/task_texts.h"
#include "views/view_text.h"

#include <array>
#include <string_view>

namespace zep {
namespace {

std::string with_meaning(const std::string& code, const std::string& meaning) {
    return meaning.empty() ? code : code + " (" + meaning + ")";
}

bool starts_with(const std::string& s, const std::string& prefix) {
    return !prefix.empty() && std::string_view(s).substr(0, prefix.size()) == prefix;
}

// The meaning of a code among `meanings` (code 0 first); empty for a code outside them.
std::string meaning_of(const std::string& code, const std::vector<std::string>& meanings) {
    for (std::size_t i = 0; i < meanings.size(); ++i)
        if (code == std::to_string(i))
            return meanings[i];
    return {};
}

} // namespace

std::string solution_status_text(std::int32_t status, const ShellTables& shell) {
    const ViewText meaning = status > 0    ? ViewText::StatusSolved
                             : status == 0 ? ViewText::StatusNotSolved
                                           : ViewText::StatusLimitUsedUp;
    return with_meaning(std::to_string(status), view_text(shell, meaning));
}

std::vector<ListRow> shown_solution_rows(std::vector<ListRow> rows, std::int32_t status,
                                         const ShellTables& shell) {
    if (!rows.empty() && rows.front().key == view_text(shell, ViewText::SolutionStatus))
        rows.front().value = solution_status_text(status, shell);
    return rows;
}

std::vector<ListRow> shown_task_rows(std::vector<ListRow> rows, const ShellTables& shell) {
    const std::string minimised = task_text(shell, TaskText::MinimisedParameter);
    const std::vector<std::string> params = {task_text(shell, TaskText::Cost),
                                             task_text(shell, TaskText::Time)};
    const std::vector<std::string> roundings = {task_text(shell, TaskText::RoundNearest),
                                                task_text(shell, TaskText::RoundDown),
                                                task_text(shell, TaskText::RoundUp)};
    const std::string roundingCodes = "  0 - " + roundings[0];
    for (ListRow& r : rows) {
        if (starts_with(r.key, minimised + ":")) {
            r.key = minimised;
            r.value = with_meaning(r.value, meaning_of(r.value, params));
        } else if (starts_with(r.key, roundingCodes)) {
            r.value = with_meaning(r.value, meaning_of(r.value, roundings));
        }
    }
    return rows;
}

} // namespace zep
