/*
 * Measures labels and mostly compares the results with one another, so the checks do not depend on
 * the exact glyph widths of the font. Label makes a new node for each call, which keeps one
 * measurement's settings out of the next. The last test goes below the labels to the font objects
 * and checks how a string is divided between the UI font and its fallback.
 */
#include <gtest/gtest.h>

#include "engine/FontMetrics.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextMeasureTest : public testing_support::EngineTest {
protected:
    // The default size of 40 is the em that the sums below count on, as in plain + 40 for one
    // sprite.
    Text* Label(const std::string& s, int size = 40) {
        auto* t = Node::Create("label")->AddComponent<Text>();
        t->SetFontSize(size);
        t->SetText(s);
        return t;
    }
    float Width(const std::string& s, int size = 40) { return Label(s, size)->preferredWidth(); }
};

}  // namespace

TEST_F(TextMeasureTest, DefaultFontLoadsAndWidthGrowsWithText) {
    ASSERT_TRUE(FontMetrics::Default()->loaded());
    const float one = Width("Gold"), two = Width("Gold Gold");
    EXPECT_GT(one, 40);
    // Advances simply add up: two words and the space between them.
    EXPECT_NEAR(two, 2 * one + Width(" "), 0.01f);
    EXPECT_NEAR(Width("Gold", 80), 2 * one, 0.01f) << "advances scale with the size";
    EXPECT_GT(Width("WWW"), Width("iii"));
    EXPECT_EQ(Width(""), 0);
}

TEST_F(TextMeasureTest, TagsAreStyleNotText) {
    const float plain = Width("abc");
    EXPECT_NEAR(Width("<color=#ff0000>abc</color>"), plain, 0.01f);
    EXPECT_NEAR(Width("<b>a</b><i>b</i><color=red>c</color>"), plain, 0.01f);
    EXPECT_NEAR(Width("ab<sprite=0>c"), plain + 40, 0.01f) << "an inline sprite is one em";
    // 80 is twice the label's 40, while 50% is taken from the label's own size.
    EXPECT_NEAR(Width("<size=80>abc</size>"), 2 * plain, 0.01f);
    EXPECT_NEAR(Width("<size=50%>abc</size>"), plain / 2, 0.01f);
    // Text that is not a valid tag is measured character by character, so it makes the label
    // wider.
    EXPECT_GT(Width("<foo>abc"), plain) << "an unknown tag is plain text";
    EXPECT_GT(Width("<color=nonsense>abc"), plain) << "a tag that does not read is plain text";
    EXPECT_GT(Width("<size=inf>abc"), plain);
    EXPECT_NEAR(Width("<sprite=1e40>abc"), plain + 40, 0.01f) << "a huge index is still one sprite";

    Text* off = Label("<b>abc</b>");
    off->SetRichText(false);
    EXPECT_GT(off->preferredWidth(), plain);
    EXPECT_EQ(off->text(), "<b>abc</b>") << "the text is kept as written";
}

TEST_F(TextMeasureTest, LinesBreakAtNewlinesAndWrapAtTheRectWidth) {
    Text* t = Label("one two three four");
    const float oneLine = t->preferredHeight();
    EXPECT_GT(oneLine, 0);
    // At 0.6 of its full width the text no longer fits on one line but does fit on two.
    t->node()->SetSize({t->preferredWidth() * 0.6f, 100});
    EXPECT_NEAR(t->preferredHeight(), 2 * oneLine, 0.01f);
    t->SetWrap(false);
    EXPECT_NEAR(t->preferredHeight(), oneLine, 0.01f);
    t->SetText("one\ntwo\n");
    // The newline at the end opens a third, empty line that counts towards the height.
    EXPECT_NEAR(t->preferredHeight(), 3 * oneLine, 0.01f);
    // The width is that of the widest line, not the sum of the lines.
    EXPECT_NEAR(t->preferredWidth(), Width("one"), 0.01f);
    t->SetText("one<br>two");
    EXPECT_NEAR(t->preferredHeight(), 2 * oneLine, 0.01f) << "<br> breaks the line";
    EXPECT_NEAR(t->preferredWidth(), Width("one"), 0.01f);
}

TEST_F(TextMeasureTest, MissingFontFallsBackWithoutCrashing) {
    Text* t = Label("abc");
    t->SetFont("/nonexistent/font.ttf");
    EXPECT_FALSE(t->metrics().loaded());
    // Half of 40 is 20 for each of the three characters.
    EXPECT_NEAR(t->preferredWidth(), 3 * 20, 0.01f);  // half an em per character
}

TEST(RichText, ColoursAndEscapes) {
    Color c;
    EXPECT_TRUE(RichText::ParseColor("#ff000080", c));
    // The last two digits are alpha: hex 80 is 128 of 255.
    EXPECT_EQ(c, (Color{1, 0, 0, 128 / 255.0f}));
    // Each digit of the short form stands for a doubled one, and alpha defaults to 1.
    EXPECT_TRUE(RichText::ParseColor("#0f0", c));
    EXPECT_EQ(c, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(RichText::ParseColor("#12345", c));
    EXPECT_FALSE(RichText::ParseColor("#gg0000", c));

    const std::string name = "<color=red>Bob</noparse><b>";
    // The name holds a closing noparse tag of its own, which must not end the escaping early.
    EXPECT_EQ(RichText::StripTags(RichText::Escape(name)), name);
    EXPECT_EQ(RichText::StripTags("<color=#fff>Hi</color> <sprite=3>there"), "Hi there");
}

// The language names in Chinese, Japanese and Korean: the UI font has none of their glyphs.
TEST_F(TextMeasureTest, GlyphsTheFontLacksComeFromTheFallbackFont) {
    const FontMetrics& ui = *FontMetrics::Default();
    const FontMetrics& cjk = *FontMetrics::Fallback();
    ASSERT_TRUE(cjk.loaded());
    for (char32_t cp : {U'中', U'日', U'한'}) {
        EXPECT_FALSE(ui.HasGlyph(cp));
        // FontFor returns the shared font object itself, so the addresses can be compared.
        EXPECT_EQ(&ui.FontFor(cp), &cjk);
        EXPECT_FLOAT_EQ(ui.Advance(cp, 40), cjk.Advance(cp, 40));
    }
    EXPECT_EQ(&ui.FontFor(U'A'), &ui);

    const std::string mixed = "EN 中文 한국어";
    const std::vector<FontMetrics::Piece> pieces = ui.Split(mixed);
    // Fatal, because the loop below indexes the four expected pieces by this count.
    ASSERT_EQ(pieces.size(), 4u);
    // Neighbouring characters of one font form one piece. The UI font has the space, so it splits
    // the two fallback runs.
    const std::pair<std::string_view, const FontMetrics*> want[] = {{"EN ", &ui}, {"中文", &cjk}, {" ", &ui}, {"한국어", &cjk}};
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].text, want[i].first);
        EXPECT_EQ(pieces[i].font, want[i].second);
    }
    EXPECT_NEAR(Width(mixed), Width("EN ") + cjk.MeasureWidth("中文", 40) + Width(" ") + cjk.MeasureWidth("한국어", 40), 0.5f);
}
