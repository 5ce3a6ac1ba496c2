#include "task/workbook_bounds.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace zep {
namespace {

std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return at + 2 <= b.size() ? static_cast<std::uint32_t>(b[at] | b[at + 1] << 8) : 0;
}
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return at + 4 <= b.size() ? u16(b, at) | u16(b, at + 2) << 16 : 0;
}

// One member of the zip's central directory.
struct ZipMember {
    std::string name;
    std::uint32_t method = 0;
    std::uint64_t packed = 0;
    std::uint64_t size = 0; // as declared
    std::uint64_t localHeader = 0;
};

WorkbookExcess damaged(std::string part = {}) {
    return {WorkbookExcess::Kind::Damaged, std::move(part)};
}

// The central directory, from the end-of-directory record in the file's last 64 KiB.
std::optional<std::vector<ZipMember>> zip_members(std::span<const std::uint8_t> b) {
    if (b.size() < 22)
        return std::nullopt;
    std::size_t end = b.size() - 22;
    const std::size_t lowest = b.size() > 22 + 65535 ? b.size() - 22 - 65535 : 0;
    while (u32(b, end) != 0x06054b50) {
        if (end == lowest)
            return std::nullopt;
        --end;
    }
    const std::uint32_t count = u16(b, end + 10);
    std::size_t at = u32(b, end + 16);
    std::vector<ZipMember> members;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (u32(b, at) != 0x02014b50)
            return std::nullopt;
        const std::size_t nameLength = u16(b, at + 28);
        if (at + 46 + nameLength > b.size())
            return std::nullopt;
        ZipMember m;
        m.method = u16(b, at + 10);
        m.packed = u32(b, at + 20);
        m.size = u32(b, at + 24);
        m.localHeader = u32(b, at + 42);
        m.name.assign(reinterpret_cast<const char*>(b.data() + at + 46), nameLength);
        members.push_back(std::move(m));
        at += 46 + nameLength + u16(b, at + 30) + u16(b, at + 32);
    }
    return members;
}

// The member unpacked, up to `cap` bytes; none when it does not unpack. A member that goes on past the
// cap gives cap + 1 bytes.
std::optional<std::string> unpack(std::span<const std::uint8_t> b, const ZipMember& m, std::uint64_t cap) {
    const std::size_t local = m.localHeader;
    if (u32(b, local) != 0x04034b50)
        return std::nullopt;
    const std::size_t data = local + 30 + u16(b, local + 26) + u16(b, local + 28);
    if (data > b.size() || m.packed > b.size() - data)
        return std::nullopt;
    const auto* packed = b.data() + data;
    if (m.method == 0)
        return std::string(reinterpret_cast<const char*>(packed), std::min<std::uint64_t>(m.packed, cap + 1));
    if (m.method != 8)
        return std::nullopt;
    std::string out(std::min<std::uint64_t>(m.size, cap) + 1, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = const_cast<Bytef*>(packed);
    z.avail_in = static_cast<uInt>(m.packed);
    std::size_t written = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (written == out.size()) {
            if (out.size() > cap)
                break; // past the cap: enough is known
            out.resize(std::min<std::uint64_t>(out.size() * 2, cap + 1));
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        z.avail_out = static_cast<uInt>(out.size() - written);
        rc = inflate(&z, Z_NO_FLUSH);
        written = out.size() - z.avail_out;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END && rc != Z_OK)
        return std::nullopt;
    out.resize(written);
    return out;
}

std::uint64_t occurrences(std::string_view text, std::string_view what) {
    std::uint64_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The whole number of attribute `name` within a tag, 1 when absent.
std::uint64_t repeat_of(std::string_view tag, std::string_view name) {
    const std::size_t at = tag.find(name);
    if (at == std::string_view::npos)
        return 1;
    std::uint64_t n = 0;
    for (std::size_t i = at + name.size() + 2; i < tag.size() && tag[i] >= '0' && tag[i] <= '9'; ++i)
        n = std::min<std::uint64_t>(n * 10 + static_cast<std::uint64_t>(tag[i] - '0'), 1ull << 40);
    return std::max<std::uint64_t>(n, 1);
}

// The cells of an .ods content part as a reader expands them: a cell that holds a value counts as
// often as its row and its column repeat it; an empty one once.
std::uint64_t ods_cells(std::string_view xml) {
    std::uint64_t cells = 0;
    std::uint64_t rowRepeat = 1;
    for (std::size_t at = xml.find("<table:table-"); at != std::string_view::npos;
         at = xml.find("<table:table-", at + 1)) {
        const std::size_t end = xml.find('>', at);
        const std::string_view tag =
            xml.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (tag.starts_with("<table:table-row")) {
            rowRepeat = repeat_of(tag, "table:number-rows-repeated");
        } else if (tag.starts_with("<table:table-cell")) {
            const bool holdsValue = tag.find("office:value-type") != std::string_view::npos;
            cells += holdsValue ? rowRepeat * repeat_of(tag, "table:number-columns-repeated") : 1;
        }
        if (cells > kMaxWorkbookCells)
            break;
    }
    return cells;
}

bool is_kept_part(const std::string& name) {
    return name == "xl/workbook.xml" || name == "xl/_rels/workbook.xml.rels" || name == "xl/styles.xml" ||
           name.starts_with("xl/worksheets/sheet");
}

} // namespace

std::optional<WorkbookExcess> measure_zip_workbook(std::span<const std::uint8_t> bytes,
                                                   std::vector<ZipPart>* kept) {
    const std::optional<std::vector<ZipMember>> members = zip_members(bytes);
    if (!members)
        return damaged();
    std::uint64_t total = 0, cells = 0;
    for (const ZipMember& m : *members) {
        if (m.size > kMaxWorkbookPartBytes)
            return WorkbookExcess{WorkbookExcess::Kind::PartTooLarge, m.name, m.size, kMaxWorkbookPartBytes};
        if (m.name.ends_with('/'))
            continue;
        std::optional<std::string> part = unpack(bytes, m, kMaxWorkbookPartBytes);
        if (!part)
            return damaged(m.name);
        if (part->size() > kMaxWorkbookPartBytes)
            return WorkbookExcess{WorkbookExcess::Kind::PartTooLarge, m.name, part->size(),
                                  kMaxWorkbookPartBytes};
        total += part->size();
        if (total > kMaxWorkbookBytes)
            return WorkbookExcess{WorkbookExcess::Kind::WorkbookTooLarge, {}, total, kMaxWorkbookBytes};
        if (m.name == "xl/sharedStrings.xml") {
            const std::uint64_t strings = occurrences(*part, "<si>") + occurrences(*part, "<si ");
            if (strings > kMaxWorkbookStrings)
                return WorkbookExcess{WorkbookExcess::Kind::TooManyStrings, m.name, strings,
                                      kMaxWorkbookStrings};
        } else if (m.name.starts_with("xl/worksheets/")) {
            cells += occurrences(*part, "<c ") + occurrences(*part, "<c>");
        } else if (m.name == "content.xml") {
            cells += ods_cells(*part);
        }
        if (cells > kMaxWorkbookCells)
            return WorkbookExcess{WorkbookExcess::Kind::TooManyCells, m.name, cells, kMaxWorkbookCells};
        if (kept && is_kept_part(m.name))
            kept->push_back({m.name, std::move(*part)});
    }
    return std::nullopt;
}

} // namespace zep
