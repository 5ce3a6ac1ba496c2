#include "task/xlsx_cells.h"

#include "common/number_text.h"
#include "common/utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace zep {
namespace {

// The value of attribute `name` in a tag ("" when absent); `name` includes a namespace prefix or not.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == ':' || tag[at - 1] == '\t' ||
                                       tag[at - 1] == '\n' || tag[at - 1] == '\r');
        const std::size_t eq = at + name.size();
        if (!starts || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
            continue;
        const std::size_t end = tag.find(tag[eq + 1], eq + 2);
        return end == std::string_view::npos ? std::string_view() : tag.substr(eq + 2, end - eq - 2);
    }
    return {};
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t semi = s[i] == '&' ? s.find(';', i) : std::string_view::npos;
        if (semi == std::string_view::npos) {
            out += s[i];
            continue;
        }
        const std::string_view entity = s.substr(i + 1, semi - i - 1);
        if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "amp")
            out += '&';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.starts_with('#')) {
            const bool hex = entity.size() > 1 && (entity[1] == 'x' || entity[1] == 'X');
            unsigned long code = 0;
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            append_utf8(out, code > 0 && code <= 0x10FFFF ? static_cast<char32_t>(code) : U'\uFFFD');
        } else {
            out += s.substr(i, semi - i + 1);
        }
        i = semi;
    }
    return out;
}

// The texts of every <t> element within `xml` (an inline string's runs), joined.
std::string text_runs(std::string_view xml) {
    std::string out;
    for (std::size_t at = xml.find("<t"); at != std::string_view::npos; at = xml.find("<t", at + 1)) {
        if (at + 2 >= xml.size() || (xml[at + 2] != '>' && xml[at + 2] != ' '))
            continue;
        const std::size_t open = xml.find('>', at);
        if (open == std::string_view::npos || xml[open - 1] == '/')
            continue;
        const std::size_t close = xml.find("</t>", open);
        if (close == std::string_view::npos)
            break;
        out += unescape(xml.substr(open + 1, close - open - 1));
        at = close;
    }
    return out;
}

// The text of the first element `name` in `xml`, and whether there is one.
std::optional<std::string_view> element(std::string_view xml, std::string_view name) {
    const std::string open = "<" + std::string(name);
    for (std::size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at + 1)) {
        const char next = at + open.size() < xml.size() ? xml[at + open.size()] : '\0';
        if (next != '>' && next != ' ' && next != '/')
            continue;
        const std::size_t end = xml.find('>', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        if (xml[end - 1] == '/')
            return std::string_view();
        const std::size_t close = xml.find("</" + std::string(name) + ">", end);
        return xml.substr(end + 1, close == std::string_view::npos ? 0 : close - end - 1);
    }
    return std::nullopt;
}

// "B3" as 0-based (row, column).
std::optional<std::pair<int, int>> cell_reference(std::string_view r) {
    int column = 0;
    std::size_t i = 0;
    for (; i < r.size() && r[i] >= 'A' && r[i] <= 'Z' && column < 20000; ++i)
        column = column * 26 + (r[i] - 'A' + 1);
    int row = 0;
    if (i == 0 || std::from_chars(r.data() + i, r.data() + r.size(), row).ec != std::errc() || row < 1)
        return std::nullopt;
    return std::pair{row - 1, column - 1};
}

const ZipPart* find_part(const std::vector<ZipPart>& parts, std::string_view name) {
    for (const ZipPart& p : parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

// The sheets' parts in workbook order, through the workbook's relations.
std::vector<std::string> sheet_parts(const std::vector<ZipPart>& parts) {
    std::vector<std::string> sheets;
    const ZipPart* book = find_part(parts, "xl/workbook.xml");
    const ZipPart* rels = find_part(parts, "xl/_rels/workbook.xml.rels");
    if (!book || !rels)
        return sheets;
    const std::string_view b = book->bytes, r = rels->bytes;
    for (std::size_t at = b.find("<sheet "); at != std::string_view::npos; at = b.find("<sheet ", at + 1)) {
        const std::string_view tag = b.substr(at, b.find('>', at) - at);
        const std::string_view id = attribute(tag, "id");
        std::string target;
        for (std::size_t k = r.find("<Relationship"); k != std::string_view::npos;
             k = r.find("<Relationship", k + 1)) {
            const std::string_view rel = r.substr(k, r.find('>', k) - k);
            if (attribute(rel, "Id") == id)
                target = std::string(attribute(rel, "Target"));
        }
        if (target.starts_with('/'))
            target.erase(0, 1);
        else
            target = "xl/" + target;
        sheets.push_back(target);
    }
    return sheets;
}

bool is_date_format(int id, std::string_view code) {
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    bool quoted = false, bracket = false;
    for (char c : code) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '[')
            bracket = true;
        else if (!quoted && c == ']')
            bracket = false;
        else if (!quoted && !bracket &&
                 (c == 'y' || c == 'Y' || c == 'd' || c == 'D' || c == 'h' || c == 'H'))
            return true;
    }
    return false;
}

// For each cell format (the `s` of a cell), whether it shows a date.
std::vector<bool> date_styles(const std::vector<ZipPart>& parts) {
    std::vector<bool> dates;
    const ZipPart* styles = find_part(parts, "xl/styles.xml");
    if (!styles)
        return dates;
    const std::string_view x = styles->bytes;
    std::map<int, std::string> codes;
    for (std::size_t at = x.find("<numFmt "); at != std::string_view::npos; at = x.find("<numFmt ", at + 1)) {
        const std::string_view tag = x.substr(at, x.find('>', at) - at);
        int id = 0;
        const std::string_view v = attribute(tag, "numFmtId");
        std::from_chars(v.data(), v.data() + v.size(), id);
        codes[id] = unescape(attribute(tag, "formatCode"));
    }
    const std::size_t begin = x.find("<cellXfs");
    const std::size_t end = x.find("</cellXfs>", begin);
    if (begin == std::string_view::npos || end == std::string_view::npos)
        return dates;
    const std::string_view xfs = x.substr(begin, end - begin);
    for (std::size_t at = xfs.find("<xf "); at != std::string_view::npos; at = xfs.find("<xf ", at + 1)) {
        const std::string_view tag = xfs.substr(at, xfs.find('>', at) - at);
        int id = 0;
        const std::string_view v = attribute(tag, "numFmtId");
        std::from_chars(v.data(), v.data() + v.size(), id);
        dates.push_back(is_date_format(id, codes.count(id) ? codes[id] : std::string()));
    }
    return dates;
}

std::optional<WorkbookCell> overlaid(std::string_view tag, std::string_view body,
                                     const std::vector<bool>& dates, char separator) {
    const std::string_view type = attribute(tag, "t");
    if (type == "inlineStr")
        return WorkbookCell{WorkbookCell::Kind::Text, text_runs(element(body, "is").value_or(""))};
    const bool formula = element(body, "f").has_value();
    int style = 0;
    const std::string_view s = attribute(tag, "s");
    std::from_chars(s.data(), s.data() + s.size(), style);
    const bool date = style >= 0 && style < static_cast<int>(dates.size()) && dates[style];
    if (!formula && !(date && (type.empty() || type == "n")))
        return std::nullopt;
    const std::string value = unescape(element(body, "v").value_or(""));
    if (type == "str" || type == "s")
        return formula && type == "str" ? std::optional(WorkbookCell{WorkbookCell::Kind::Text, value})
                                        : std::nullopt;
    if (type == "b")
        return WorkbookCell{WorkbookCell::Kind::Boolean, value == "1" ? "TRUE" : "FALSE"};
    if (type == "e")
        return WorkbookCell{WorkbookCell::Kind::Error, value};
    if (value.empty())
        return WorkbookCell{};
    double number = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc())
        return WorkbookCell{WorkbookCell::Kind::Text, value};
    if (date)
        return WorkbookCell{WorkbookCell::Kind::Date, spreadsheet_date_text(number)};
    return WorkbookCell{WorkbookCell::Kind::Number, format_shortest(number, separator)};
}

void read_sheet(std::string_view xml, int sheet, const std::vector<bool>& dates, char separator,
                CellOverlay& out) {
    for (std::size_t at = xml.find("<c "); at != std::string_view::npos; at = xml.find("<c ", at + 1)) {
        const std::size_t end = xml.find('>', at);
        if (end == std::string_view::npos)
            return;
        const std::string_view tag = xml.substr(at, end - at);
        if (xml[end - 1] == '/')
            continue;
        const std::size_t close = xml.find("</c>", end);
        if (close == std::string_view::npos)
            return;
        const auto ref = cell_reference(attribute(tag, "r"));
        if (ref) {
            if (auto cell = overlaid(tag, xml.substr(end + 1, close - end - 1), dates, separator))
                out[{sheet, ref->first, ref->second}] = std::move(*cell);
        }
        at = close;
    }
}

} // namespace

CellOverlay read_xlsx_overlay(const std::vector<ZipPart>& parts, char separator) {
    CellOverlay overlay;
    const std::vector<bool> dates = date_styles(parts);
    const std::vector<std::string> sheets = sheet_parts(parts);
    for (std::size_t i = 0; i < sheets.size(); ++i)
        if (const ZipPart* p = find_part(parts, sheets[i]))
            read_sheet(p->bytes, static_cast<int>(i), dates, separator, overlay);
    return overlay;
}

std::string spreadsheet_date_text(double serial) {
    // Day 60 is the 29 February 1900 that never was; days before it count one day less.
    double whole = std::floor(serial);
    long days = static_cast<long>(whole) - 25569 + (whole < 61 ? 1 : 0); // days since 1970-01-01
    int minutes = static_cast<int>(std::lround((serial - whole) * 24 * 60));
    if (minutes == 24 * 60) {
        minutes = 0;
        ++days;
    }
    // Civil date from days since 1970-01-01 (H. Hinnant's algorithm).
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char buf[40];
    if (minutes == 0)
        std::snprintf(buf, sizeof buf, "%04ld-%02ld-%02ld", y, m, d);
    else
        std::snprintf(buf, sizeof buf, "%04ld-%02ld-%02ld %02d:%02d", y, m, d, minutes / 60, minutes % 60);
    return buf;
}

} // namespace zep
