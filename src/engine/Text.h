#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/TextAnchor.h"
#include "engine/TextLayout.h"

namespace engine {

class FontMetrics;

// A label. The text is kept as written, tags included; measuring reads the tags as style
// (an inline sprite counts one em) and never as characters.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }
    // Wrap at the rect's width; off lets lines run past it.
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s > 0 ? s : 1; }
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }
    float outlineWidth() const { return outlineWidth_; }  // 0: no outline
    void SetOutlineWidth(float w) { outlineWidth_ = w > 0 ? w : 0; }
    // A TTF path; empty for the default font.
    const std::string& font() const { return fontPath_; }
    void SetFont(std::string path);
    const FontMetrics& metrics() const { return *metrics_; }

    // Width of the longest line without wrapping.
    float preferredWidth() const;
    // Height of all lines, wrapped at the rect's width when wrapping is on.
    float preferredHeight() const;
    // The lines as drawn in the current rect.
    std::vector<TextLayout::Line> Lines() const;
    std::vector<RichText::Run> Runs() const;

private:
    std::vector<TextLayout::Line> Layout(float wrapWidth) const;

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    std::string fontPath_;
    std::shared_ptr<const FontMetrics> metrics_;
};

}  // namespace engine
