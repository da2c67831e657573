/*
 * Checks the XML reader on a small font description and on broken text. The first test covers
 * lookups by name and what they give when nothing matches; the second covers what a failed parse
 * reports and leaves behind.
 */
#include "engine/XmlDocument.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using engine::XmlDocument;

namespace {

TEST(XmlDocument, ReadsElementsAndAttributesByName) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0"?>
<font>
  <common scaleW="100" scaleH="200" bad="12a" neg="-5" big="99999999999" empty=""/>
  <chars count="2">
    <!-- glyphs -->
    <char id="65" x="0" y="0"/>
    text between
    <char id="66" x="10" y="0"/>
    <kerning/>
  </chars>
  <info>Dejavu</info>
</font>)"));
    const auto root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.name(), "font");
    const auto common = root.Child("common");
    EXPECT_EQ(common.IntAttribute("scaleW"), 100);
    EXPECT_EQ(common.IntAttribute("neg"), -5);
    // A number counts only if the whole value is one that fits an int: 12a has a tail and
    // 99999999999 is too large.
    for (const char* bad : {"bad", "big", "empty", "absent"}) EXPECT_FALSE(common.IntAttribute(bad)) << bad;
    EXPECT_EQ(common.Attribute("bad"), "12a");

    const auto glyphs = root.Child("chars").Children();
    ASSERT_EQ(glyphs.size(), 3u) << "comments and text are not elements";
    EXPECT_EQ(glyphs[1].IntAttribute("id"), 66);
    EXPECT_FALSE(glyphs[2].HasAttributes());
    EXPECT_EQ(root.Child("chars").Children("char").size(), 2u);
    EXPECT_EQ(root.Child("info").text(), "Dejavu");

    // A missing element can still be asked for children and attributes, so a chain of lookups
    // needs no check at each step.
    const auto missing = root.Child("missing").Child("deeper");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.Attribute("id"));
    EXPECT_TRUE(missing.Children().empty());
}

TEST(XmlDocument, MalformedTextIsAnErrorAndAnEmptyDocument) {
    XmlDocument doc;
    // A good parse comes first, so the empty root below shows that the failed one drops the
    // earlier tree.
    ASSERT_TRUE(doc.Parse("<a><b/></a>"));
    testing_support::LogCapture log;
    EXPECT_FALSE(doc.Parse("<font><common></font>", "font.xml"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "font.xml"));
    EXPECT_FALSE(doc.Root());
}

}  // namespace
