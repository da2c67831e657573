/*
 * Turns an XML glyph descriptor into a character table and stores it in a shared bitmap font.
 * ReadDescriptor does the parsing alone, while Build, run by hand or when the node becomes active,
 * checks the fields and replaces the font's table. The replacement is all or nothing: a descriptor
 * that fails leaves the earlier table as it was.
 */
#include "core/FontCreator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Node.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// The comment and the bare char element at the end must both be passed over, so this yields two
// glyphs.
constexpr const char* kDescriptor = R"(<?xml version="1.0"?>
<font>
  <info face="digits" size="32"/>
  <common lineHeight="32" scaleW="100" scaleH="200" pages="1"/>
  <chars count="2">
    <char id="48" x="0" y="0" width="10" height="20" xoffset="2" yoffset="3" xadvance="12"/>
    <!-- a comment between glyphs -->
    <char id="49" x="50" y="100" width="25" height="50" xoffset="0" yoffset="-4" xadvance="26"/>
    <char/>
  </chars>
</font>)";

std::string WithChars(const std::string& chars) {
    return R"(<font><common scaleW="100" scaleH="200"/><chars>)" + chars + "</chars></font>";
}

class FontCreatorTest : public testing_support::EngineTest {
protected:
    // The returned creator sits on an inactive node and shares the fixture's font, so a test can
    // activate it or call Build itself, and successive creators write to the same table.
    FontCreator* Creator(std::optional<std::string> text) {
        engine::Node* node = engine::Node::Create("font");
        node->SetActive(false);  // the build runs on activation, after the fields are set
        auto* creator = node->AddComponent<FontCreator>();
        creator->font = font;
        creator->textAsset = std::move(text);
        return creator;
    }
    std::shared_ptr<BitmapFont> font = std::make_shared<BitmapFont>();
};

TEST(FontCreator, GlyphRectanglesAndOffsets) {
    const auto table = FontCreator::ReadDescriptor(kDescriptor);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    const CharacterInfo& zero = (*table)[0];
    EXPECT_EQ(zero.index, 48);
    EXPECT_FLOAT_EQ(zero.uv.x, 0);
    // The descriptor measures y from the top and the uv from the bottom, so the lower edge is (200
    // - 0 - 20) / 200 = 0.9.
    EXPECT_FLOAT_EQ(zero.uv.y, 0.9f);
    EXPECT_FLOAT_EQ(zero.uv.width, 0.1f);
    EXPECT_FLOAT_EQ(zero.uv.height, 0.1f);
    EXPECT_FLOAT_EQ(zero.uvTopRight().x, 0.1f);
    EXPECT_FLOAT_EQ(zero.uvTopRight().y, 1.0f);
    // The vertical offset points down and is negated: maxY = -3 and minY = -3 - 20 = -23. Across,
    // it is 2 to 2 + 10.
    EXPECT_EQ((std::vector<int>{zero.minX, zero.maxX, zero.minY, zero.maxY}), (std::vector<int>{2, 12, -23, -3}));
    EXPECT_EQ(zero.advance, 12);
    EXPECT_EQ(zero.glyphWidth, 10);
    EXPECT_EQ(zero.glyphHeight, 20);

    const CharacterInfo& one = (*table)[1];
    EXPECT_FLOAT_EQ(one.uv.x, 0.5f);
    EXPECT_FLOAT_EQ(one.uv.y, 0.25f);  // (200 - 100 - 50) / 200
    // The offset -4 lifts the top to 4, and the height of 50 puts the bottom at -46.
    EXPECT_EQ(one.minY, -46);
    EXPECT_EQ(one.maxY, 4);
}

TEST_F(FontCreatorTest, BuildsOnActivation) {
    FontCreator* creator = Creator(kDescriptor);
    EXPECT_TRUE(font->characterInfo.empty());
    creator->node()->SetActive(true);
    ASSERT_EQ(font->characterInfo.size(), 2u);

    // An empty chars element is valid, so it succeeds and clears the two glyphs built before.
    EXPECT_TRUE(Creator(WithChars(""))->Build());
    EXPECT_TRUE(font->characterInfo.empty());
}

TEST_F(FontCreatorTest, BadDescriptorKeepsTheOldTable) {
    ASSERT_TRUE(Creator(kDescriptor)->Build());
    // In order: XML cut short, no common element, no chars element, a zero width that could not be
    // divided by, and a wrong root element.
    const char* bad[] = {
        "<font><common scaleW='100'",
        "<font><chars/></font>",
        "<font><common scaleW='100' scaleH='200'/></font>",
        "<font><common scaleW='0' scaleH='200'/><chars/></font>",
        "<book><common scaleW='100' scaleH='200'/><chars/></book>",
    };
    testing_support::LogCapture log;
    for (const char* text : bad) EXPECT_FALSE(Creator(text)->Build()) << text;
    // This glyph lacks xadvance, and the next has a fractional x; either one refuses the whole
    // descriptor.
    EXPECT_FALSE(Creator(WithChars(R"(<char id="1" x="0" y="0" width="1" height="1" xoffset="0" yoffset="0"/>)"))->Build());
    EXPECT_FALSE(Creator(WithChars(R"(<char id="1" x="0.5" y="0" width="1" height="1" xoffset="0" yoffset="0" xadvance="1"/>)"))->Build());
    EXPECT_EQ(font->characterInfo.size(), 2u);
    // Five texts and two glyph cases were refused, with at least one line logged for each.
    EXPECT_GE(log.Problems(), 7);
}

TEST_F(FontCreatorTest, MissingFontOrTextOnlyLogs) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Creator(std::nullopt)->Build());
    FontCreator* noFont = Creator(kDescriptor);
    // Only this creator's pointer is cleared; the fixture still holds the font.
    noFont->font = nullptr;
    EXPECT_FALSE(noFont->Build());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "请设置font和textAsset."));
}

}  // namespace
}  // namespace game
