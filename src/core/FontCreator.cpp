/*
 * Turns the XML text of a bitmap-font descriptor into a font's character table. Build checks its
 * inputs and ReadDescriptor parses into a local table, passing each element through ReadGlyph and
 * ToCharacter. The font is touched only after the whole text has been read, so one bad glyph
 * rejects the descriptor instead of leaving a half-filled table.
 */
#include "core/FontCreator.h"

#include "engine/Log.h"
#include "engine/XmlDocument.h"

namespace game {
namespace {

using engine::XmlElement;

struct Glyph {
    int id, x, y, width, height, xoffset, yoffset, xadvance;
};

// All eight attributes must be present as integers; the test is for presence, so a zero or
// negative value passes.
std::optional<Glyph> ReadGlyph(const XmlElement& e) {
    const auto id = e.IntAttribute("id"), x = e.IntAttribute("x"), y = e.IntAttribute("y");
    const auto width = e.IntAttribute("width"), height = e.IntAttribute("height");
    const auto xoffset = e.IntAttribute("xoffset"), yoffset = e.IntAttribute("yoffset");
    const auto xadvance = e.IntAttribute("xadvance");
    if (!id || !x || !y || !width || !height || !xoffset || !yoffset || !xadvance) return std::nullopt;
    return Glyph{*id, *x, *y, *width, *height, *xoffset, *yoffset, *xadvance};
}

// Rows count down from the top in the descriptor but up from the bottom in the uv rectangle, hence
// the flip. With a 256 x 256 texture, y 20, height 40 and yoffset 5, uv starts at (256 - 20 - 40)
// / 256 = 0.765625 vertically, minY is -45 and maxY is -5.
CharacterInfo ToCharacter(const Glyph& g, int textureWidth, int textureHeight) {
    const auto w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    CharacterInfo info;
    info.index = g.id;
    info.uv = {static_cast<float>(g.x) / w, static_cast<float>(textureHeight - g.y - g.height) / h,
               static_cast<float>(g.width) / w, static_cast<float>(g.height) / h};
    info.minX = g.xoffset;
    info.maxX = g.xoffset + g.width;
    info.minY = -g.yoffset - g.height;
    info.maxY = -g.yoffset;
    info.advance = g.xadvance;
    info.glyphWidth = g.width;
    info.glyphHeight = g.height;
    return info;
}

}  // namespace

void FontCreator::OnEnable() { Build(); }

bool FontCreator::Build() {
    if (!font || !textAsset) {
        engine::Log::Error("请设置font和textAsset.");
        return false;
    }
    auto table = ReadDescriptor(*textAsset);
    if (!table) return false;
    font->characterInfo = std::move(*table);
    engine::Log::Debug("生成成功.");
    return true;
}

std::optional<std::vector<CharacterInfo>> FontCreator::ReadDescriptor(std::string_view xml) {
    engine::XmlDocument doc;
    if (!doc.Parse(xml, "bitmap font")) return std::nullopt;
    const XmlElement root = doc.Root();
    const XmlElement common = root.Child("common");
    const XmlElement chars = root.Child("chars");
    const auto width = common.IntAttribute("scaleW"), height = common.IntAttribute("scaleH");
    if (root.name() != "font" || !chars || !width || !height) {
        engine::Log::Error("FontCreator: the descriptor lacks font/common scaleW, scaleH or font/chars");
        return std::nullopt;
    }
    // Both sizes become divisors in ToCharacter.
    if (*width <= 0 || *height <= 0) {
        engine::Log::Error("FontCreator: texture size ", *width, " x ", *height, " is not positive");
        return std::nullopt;
    }
    std::vector<CharacterInfo> table;
    for (const XmlElement& e : chars.Children()) {
        // Skipped elements add nothing to the table, so the number in the error below counts
        // accepted glyphs from 0.
        if (!e.HasAttributes()) continue;
        const auto glyph = ReadGlyph(e);
        if (!glyph) {
            engine::Log::Error("FontCreator: glyph ", table.size(), " lacks an attribute or has a non-integer one");
            return std::nullopt;
        }
        table.push_back(ToCharacter(*glyph, *width, *height));
    }
    return table;
}

}  // namespace game
