/*
 * Turns marked-up text into a flat list of styled runs, and strips, escapes and reads colours by
 * the same rules. The parser walks the text once, gathers plain characters, and closes them into a
 * run with the style currently in force whenever a tag changes that style or places a sprite. A
 * tag it refuses stays in the text character by character. Escaping relies on this: it wraps text
 * in a noparse section that the same parser later takes off.
 */
#include "engine/RichText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// The views point into the text being parsed, so a tag must not outlive that text.
struct Tag {
    bool closing = false;
    std::string_view name;
    std::string_view value;   // after '=', quotes removed
    std::string_view attrs;   // the rest after the name, for <sprite name="x">
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Takes what stands between the angle brackets. "size=+4" gives the name "size" and the value
// "+4"; "sprite name='x'" gives no value and puts the rest in attrs.
std::optional<Tag> ReadTag(std::string_view body) {
    Tag t;
    if (!body.empty() && body.front() == '/') { t.closing = true; body.remove_prefix(1); }
    size_t end = 0;
    while (end < body.size() && body[end] != '=' && body[end] != ' ') ++end;
    t.name = body.substr(0, end);
    // "<>", "</>" and "< b" have no name, so they stay as text.
    if (t.name.empty()) return std::nullopt;
    if (end < body.size() && body[end] == '=') {
        const std::string_view rest = body.substr(end + 1);
        const size_t space = rest.find(' ');
        t.value = Unquote(rest.substr(0, space));
        if (space != std::string_view::npos) t.attrs = rest.substr(space + 1);
    } else if (end < body.size()) {
        t.attrs = body.substr(end + 1);
    }
    return t;
}

// The whole string must be a number. from_chars stops at the first character it cannot use, so
// "12px" is refused by the end check; it also takes no leading '+', but does read "inf" and "nan".
std::optional<float> ReadNumber(std::string_view s) {
    float v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Percent and em count from the base size, a signed number from the current one. With base 20 and
// current 30, "150%" gives 30, "2em" gives 40, "+4" gives 34 and "18" gives 18. The suffixes are
// tested first, so "+50%" reaches ReadNumber with its plus sign and is refused.
std::optional<float> ReadSize(std::string_view v, float base, float current) {
    if (v.empty()) return std::nullopt;
    if (v.back() == '%') {
        const auto n = ReadNumber(v.substr(0, v.size() - 1));
        return n ? std::optional<float>(base * *n / 100.0f) : std::nullopt;
    }
    if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
        const auto n = ReadNumber(v.substr(0, v.size() - 2));
        return n ? std::optional<float>(base * *n) : std::nullopt;
    }
    if (v.front() == '+' || v.front() == '-') {
        const auto n = ReadNumber(v.substr(1));
        if (!n) return std::nullopt;
        return current + (v.front() == '+' ? *n : -*n);
    }
    return ReadNumber(v);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The attribute `name="x"` of a sprite tag.
std::string SpriteName(std::string_view attrs) {
    const size_t at = attrs.find("name=");
    if (at == std::string_view::npos) return {};
    std::string_view v = attrs.substr(at + 5);
    v = v.substr(0, v.find(' '));
    return std::string(Unquote(v));
}

// Splits the text into runs while it keeps the style stacks of the open tags.
class Parser {
public:
    // Both stacks start with the base style and closing tags never pop that last entry, so back()
    // is valid at any time.
    Parser(float baseSize, Color baseColor) : base_(baseSize), sizes_{baseSize}, colors_{baseColor} {}

    std::vector<RichText::Run> Split(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const size_t close = text.find('>', i + 1);
                // On refusal only the '<' is taken as text and the scan goes on right after it. In
                // "a < b <b>x</b>" the first '<' pairs with the '>' of the bold tag and is
                // refused, yet the bold tag itself is still found.
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            current_.push_back(text[i++]);
        }
        Flush();
        return std::move(runs_);
    }

private:
    using RunT = RichText::Run;

    RunT Style() const {
        RunT r;
        r.size = sizes_.back();
        r.color = colors_.back();
        r.bold = bold_ > 0;
        r.italic = italic_ > 0;
        return r;
    }
    void Flush() {
        if (current_.empty()) return;
        RunT r = Style();
        r.text = std::move(current_);
        // A moved-from string has no specified content, so it is emptied before the next run is
        // gathered.
        current_.clear();
        runs_.push_back(std::move(r));
    }
    // Applies a tag; false when it is not one we read, so it stays as text.
    bool Apply(std::string_view body) {
        // Inside noparse only the exact closing tag counts; even "</noparse >" is text.
        if (noparse_) {
            if (body != "/noparse") return false;
            Flush();
            noparse_ = false;
            return true;
        }
        const auto tag = ReadTag(body);
        if (!tag) return false;
        if (tag->name == "noparse" && !tag->closing) { Flush(); noparse_ = true; return true; }
        if (tag->name == "sprite" && !tag->closing) return AddSprite(*tag);
        if (tag->name == "br" && !tag->closing) {  // a line break written as a tag ("50%<br>OFF")
            // The style does not change, so the break joins the current run without a flush.
            current_ += '\n';
            return true;
        }
        if (tag->name == "b") return Depth(bold_, tag->closing);
        if (tag->name == "i") return Depth(italic_, tag->closing);
        if (tag->name == "color") return ColorTag(*tag);
        if (tag->name == "size") return SizeTag(*tag);
        return false;
    }
    bool Depth(int& depth, bool closing) {
        Flush();
        // Counting lets equal tags nest: in "<b><b>x</b>y</b>" the y is still bold. A surplus
        // closing tag is swallowed and the depth stays at 0.
        depth = closing ? std::max(0, depth - 1) : depth + 1;
        return true;
    }
    bool ColorTag(const Tag& t) {
        if (t.closing) { Flush(); if (colors_.size() > 1) colors_.pop_back(); return true; }
        Color c = colors_.back();
        // Checked before the flush, so a refused colour leaves runs and stack as they were.
        if (!RichText::ParseColor(t.value, c)) return false;
        Flush();
        colors_.push_back(c);
        return true;
    }
    bool SizeTag(const Tag& t) {
        if (t.closing) { Flush(); if (sizes_.size() > 1) sizes_.pop_back(); return true; }
        const auto s = ReadSize(t.value, base_, sizes_.back());
        // The negated comparison also catches NaN, and isfinite catches infinity; ReadNumber can
        // return both.
        if (!s || !(*s >= 0) || !std::isfinite(*s)) return false;
        Flush();
        sizes_.push_back(*s);
        return true;
    }
    // "<sprite=3>" sets the index, "<sprite='coin'>" the name. With no value, or with a number
    // outside the range, the name attribute is tried. A sprite with none of these still adds a
    // run, with index -1 and an empty name.
    bool AddSprite(const Tag& t) {
        Flush();
        RunT r = Style();
        r.sprite = true;
        const auto n = ReadNumber(t.value);
        if (n && *n >= 0 && *n < 1e6f) r.spriteIndex = static_cast<int>(*n);  // a cast out of range is undefined
        else if (!n) r.spriteName = std::string(t.value);
        if (r.spriteName.empty() && r.spriteIndex < 0) r.spriteName = SpriteName(t.attrs);
        runs_.push_back(std::move(r));
        return true;
    }

    float base_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    int bold_ = 0, italic_ = 0;
    bool noparse_ = false;
    std::string current_;
    std::vector<RunT> runs_;
};

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, float baseSize, Color baseColor, bool richText) {
    if (!richText) {
        Run r;
        r.text = std::string(text);
        r.size = baseSize;
        r.color = baseColor;
        return text.empty() ? std::vector<Run>{} : std::vector<Run>{r};
    }
    return Parser(baseSize, baseColor).Split(text);
}

// Goes through the parser, so a tag it refuses stays in the result and a br tag becomes a line
// break.
std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& r : Parse(text, 1, Color::White())) out += r.text;
    return out;
}

std::string RichText::Escape(std::string_view text) {
    // Outside an escape a closing noparse tag reads as text, so one inside is written there.
    constexpr std::string_view kClose = "</noparse>";
    std::string out = "<noparse>";
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, kClose.size()) == kClose) {
            // The first closing tag ends the section, the second is then read outside it and stays
            // as text, and the last tag opens a new section. "a</noparse>b" therefore reads back
            // unchanged, as three runs.
            out += "</noparse></noparse><noparse>";
            i += kClose.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out + "</noparse>";
}

// Names must match in lower case, while hex digits may have either case. Alpha is 1 when not
// given.
bool RichText::ParseColor(std::string_view text, Color& out) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& [name, c] : kNames)
        if (text == name) { out = c; return true; }
    if (text.size() < 2 || text.front() != '#') return false;
    const std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const size_t width = n <= 4 ? 1 : 2;
    float ch[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < n / width; ++k) {
        int v = 0;
        for (size_t d = 0; d < width; ++d) {
            const int h = HexDigit(hex[k * width + d]);
            if (h < 0) return false;
            v = v * 16 + h;
        }
        // A single digit is doubled, as 17 is 0x11: the 8 in "#f80" becomes 136, or 0x88, so it
        // equals "#ff8800".
        ch[k] = width == 1 ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

}  // namespace engine
