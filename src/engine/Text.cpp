/*
 * Measures a label by parsing its text into styled runs and breaking these into lines at each
 * call, with nothing cached, so results follow the current text, font and node size.
 */
#include "engine/Text.h"

#include "engine/FontMetrics.h"
#include "engine/Node.h"

namespace engine {

Text::Text() : metrics_(FontMetrics::Default()) {}

void Text::SetFont(std::string path) {
    fontPath_ = std::move(path);
    metrics_ = fontPath_.empty() ? FontMetrics::Default() : FontMetrics::Get(fontPath_);
}

std::vector<RichText::Run> Text::Runs() const {
    return RichText::Parse(text_, static_cast<float>(fontSize_), color(), richText_);
}

std::vector<TextLayout::Line> Text::Layout(float wrapWidth) const {
    return TextLayout::Build(Runs(), *metrics_, static_cast<float>(fontSize_), wrapWidth, lineSpacing_);
}

float Text::preferredWidth() const { return TextLayout::Width(Layout(0)); }

float Text::preferredHeight() const { return TextLayout::Height(Lines()); }

std::vector<TextLayout::Line> Text::Lines() const {
    // Without a node, or on one with no width, the text is laid out unwrapped.
    const float width = wrap_ && node() ? node()->size().x : 0;
    return Layout(width > 0 ? width : 0);
}

}  // namespace engine
