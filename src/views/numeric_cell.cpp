#include "views/numeric_cell.h"

#include <cctype>
#include <charconv>
#include <string>

namespace zep {

std::optional<NumericCell> numeric_cell(std::string_view text, char separator) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    const std::size_t point = digits.find(separator);
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    auto all_digits = [](std::string_view s) {
        for (char c : s)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        return !s.empty();
    };
    if (!all_digits(whole) || (point != std::string_view::npos && !all_digits(fraction)))
        return std::nullopt;
    if (whole.size() > 1 && whole.front() == '0')
        return std::nullopt;
    const std::size_t leading = whole == "0" ? fraction.find_first_not_of('0') : 0;
    const std::size_t significant = whole == "0"
                                        ? (leading == std::string_view::npos ? 1 : fraction.size() - leading)
                                        : whole.size() + fraction.size();
    if (significant > 15)
        return std::nullopt;
    std::string plain(text);
    if (point != std::string_view::npos)
        plain[plain.size() - fraction.size() - 1] = '.';
    NumericCell cell;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), cell.value).ec != std::errc())
        return std::nullopt;
    cell.decimals = static_cast<int>(fraction.size());
    return cell;
}

} // namespace zep
