/*
 * Finds the native size of an SVG by scanning its text, without an XML parser. SizeOfFile reads
 * the head of the file and passes it to Size, which cuts out the root's opening tag, looks up
 * attributes in that slice and turns them into lengths. The helpers return views into the caller's
 * text, so that text must outlive them, and a step that cannot read its part gives nullopt.
 */
#include "engine/SvgHeader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

namespace {
constexpr float kMaxSide = 1 << 16;  // larger is a broken file, not a picture

// The comma counts as a space because viewBox numbers may be parted by either, as in "0,0,24 24".
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; }

// The root element's opening tag, without "<svg" and ">".
std::optional<std::string_view> RootTag(std::string_view text) {
    size_t at = 0;
    while ((at = text.find("<svg", at)) != std::string_view::npos) {
        const size_t after = at + 4;
        // The name must end here, so a longer one such as "<svgfoo" is passed over.
        if (after < text.size() && (IsSpace(text[after]) || text[after] == '>' || text[after] == '/')) {
            const size_t end = text.find('>', after);
            // The tag is cut off, as when it runs past the bytes that SizeOfFile read.
            if (end == std::string_view::npos) return std::nullopt;
            return text.substr(after, end - after);
        }
        at = after;
    }
    return std::nullopt;
}

// The value of ` name="..."` (or single quotes) in a tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Needs a space in front, so that `width` is not found inside `stroke-width`.
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

// On success `rest` begins right after the number; on failure it is unchanged. Leading spaces are
// skipped by hand because from_chars does not skip them.
std::optional<float> Number(std::string_view text, std::string_view& rest) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    float v = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    rest = text.substr(static_cast<size_t>(end - text.data()));
    return v;
}

// A length in user units: a plain number or pixels; percentages and other units are not sizes.
std::optional<float> Length(std::string_view text) {
    std::string_view rest;
    const auto v = Number(text, rest);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    // "120px" leaves "px" and gives 120; "50%" leaves "%" and gives none.
    if (!v || !(rest.empty() || rest == "px")) return std::nullopt;
    return v;
}

bool Sane(float v) { return v > 0 && v <= kMaxSide; }

std::optional<Vec2> ViewBoxSize(std::string_view tag) {
    const auto box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    std::vector<float> values;
    std::string_view rest = *box;
    while (values.size() < 4) {
        // `rest` goes in by value and comes back by reference, so each pass consumes one number.
        const auto v = Number(rest, rest);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    // The first two values are the box's origin, read only to get past them.
    if (!Sane(values[2]) || !Sane(values[3])) return std::nullopt;
    return Vec2{values[2], values[3]};
}
}  // namespace

std::optional<Vec2> SvgHeader::Size(std::string_view text) {
    const auto tag = RootTag(text);
    if (!tag) return std::nullopt;
    const auto w = Attribute(*tag, "width"), h = Attribute(*tag, "height");
    const auto box = ViewBoxSize(*tag);
    std::optional<float> width = w ? Length(*w) : std::nullopt, height = h ? Length(*h) : std::nullopt;
    // One side given: the other follows the viewBox's aspect.
    if (width && !height && box) height = *width * box->y / box->x;
    // Height 50 with a 200 by 100 box gives width 100. ViewBoxSize lets only positive sides
    // through, so the division is never by zero.
    if (height && !width && box) width = *height * box->x / box->y;
    if (width && height) {
        // Tested after the missing side is filled in, since that can break the limit by itself:
        // width 60000 with a 1 by 2 box gives height 120000.
        if (!Sane(*width) || !Sane(*height)) return std::nullopt;
        return Vec2{*width, *height};
    }
    if (w || h) return std::nullopt;  // a relative size: the picture has no size of its own
    return box;
}

std::optional<Vec2> SvgHeader::SizeOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; cutting to the count drops the zero
    // padding.
    head.resize(static_cast<size_t>(in.gcount()));
    return Size(head);
}

}  // namespace engine
