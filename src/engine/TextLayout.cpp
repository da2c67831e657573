/*
 * Breaks styled runs into lines, filling each as far as it goes. Build flattens the runs into one
 * list of atoms, walks it while tracking the line's width, and at each break has MakeLine regroup
 * a range of atoms into spans. Spans carry the index of their run, so a reader of the lines needs
 * the same runs to find the style.
 */
#include "engine/TextLayout.h"

#include <algorithm>

#include "engine/FontMetrics.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// One character or inline sprite with its advance.
struct Atom {
    size_t run;
    char32_t cp;  // 0 for a sprite
    float advance;
};

std::vector<Atom> Atoms(const std::vector<RichText::Run>& runs, const FontMetrics& font) {
    std::vector<Atom> atoms;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].sprite) { atoms.push_back({r, 0, runs[r].size}); continue; }
        // A newline stays in the list with no width, so that Build can break on it.
        for (char32_t cp : Utf8::Decode(runs[r].text))
            atoms.push_back({r, cp, cp == '\n' ? 0 : font.Advance(cp, runs[r].size)});
    }
    return atoms;
}

// Turns atoms [begin, end) into a line of spans, one per run.
TextLayout::Line MakeLine(const std::vector<Atom>& atoms, size_t begin, size_t end, const std::vector<RichText::Run>& runs,
                          const FontMetrics& font, float baseSize, float lineSpacing) {
    TextLayout::Line line;
    float maxSize = 0;
    for (size_t i = begin; i < end; ++i) {
        const Atom& a = atoms[i];
        maxSize = std::max(maxSize, runs[a.run].size);
        if (line.spans.empty() || line.spans.back().run != a.run || runs[a.run].sprite) {
            TextLayout::Span s;
            s.run = a.run;
            s.x = line.width;
            line.spans.push_back(std::move(s));
        }
        TextLayout::Span& s = line.spans.back();
        if (a.cp != 0) Utf8::Append(s.text, a.cp);
        s.width += a.advance;
        line.width += a.advance;
    }
    // The largest run sets the height; a line without atoms has none and uses the base size.
    line.height = font.LineHeight(maxSize > 0 ? maxSize : baseSize) * lineSpacing;
    return line;
}

// Includes the ideographic space U+3000. The no-break space is not listed, so no line wraps at it.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

}  // namespace

std::vector<TextLayout::Line> TextLayout::Build(const std::vector<RichText::Run>& runs, const FontMetrics& font,
                                                float baseSize, float wrapWidth, float lineSpacing) {
    const std::vector<Atom> atoms = Atoms(runs, font);
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastBreak = 0;  // first atom after the last space on this line; 0 when none
    float x = 0;
    // Closes the line at `end` and starts the next at `next`. They differ only for a newline,
    // which belongs to neither line.
    auto emit = [&](size_t end, size_t next, bool wrapped) {
        size_t trimmed = end;
        if (wrapped)  // the spaces where a line wraps do not count
            while (trimmed > begin && IsSpace(atoms[trimmed - 1].cp)) --trimmed;
        lines.push_back(MakeLine(atoms, begin, trimmed, runs, font, baseSize, lineSpacing));
        begin = next;
        lastBreak = 0;
    };
    // Width of the atoms carried over to the new line, up to `i`.
    auto widthFrom = [&](size_t i) {
        float w = 0;
        for (size_t k = begin; k < i; ++k) w += atoms[k].advance;
        return w;
    };
    for (size_t i = 0; i < atoms.size(); ++i) {
        const Atom& a = atoms[i];
        if (a.cp == '\n') { emit(i, i + 1, false); x = 0; continue; }
        // A space never starts a wrap; it may run past the edge and is trimmed if the line breaks
        // there. `i > begin` keeps an atom wider than the whole line from leaving an empty line
        // before it.
        if (wrapWidth > 0 && x + a.advance > wrapWidth && i > begin && !IsSpace(a.cp)) {
            // With advances of 10 and width 50, "abc defg" overflows at 'e': the line "abc" is
            // emitted, 'd' is carried over and x restarts at 10. A word with no space before it on
            // the line is cut at `i`.
            if (lastBreak > begin) emit(lastBreak, lastBreak, true);
            else emit(i, i, true);
            x = widthFrom(i);
        }
        x += a.advance;
        if (IsSpace(a.cp)) lastBreak = i + 1;
    }
    // Runs even with no atoms left, so empty text gives one line, and so does the end of a text
    // after its last newline.
    emit(atoms.size(), atoms.size(), false);
    return lines;
}

float TextLayout::Width(const std::vector<Line>& lines) {
    float w = 0;
    for (const auto& l : lines) w = std::max(w, l.width);
    return w;
}

float TextLayout::Height(const std::vector<Line>& lines) {
    float h = 0;
    for (const auto& l : lines) h += l.height;
    return h;
}

}  // namespace engine
