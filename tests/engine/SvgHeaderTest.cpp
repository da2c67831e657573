/*
 * Gives the reader a table of opening tags and checks the size it finds: width and height of the
 * root svg tag first, the viewBox where those are missing, and an empty result where neither gives
 * a size.
 */
#include "engine/SvgHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::SvgHeader;
using engine::Vec2;

namespace {

TEST(SvgHeader, ReadsRootSizeThenViewBoxAndRejectsWhatHasNoSize) {
    // One missing side follows the viewBox aspect: 64 * 32 / 128 = 16. Percentages give no size
    // even though a viewBox is there to fall back on.
    const struct {
        const char* text;
        std::optional<Vec2> size;
    } cases[] = {
        {R"(<svg width="100" height="80" viewBox="0 0 128 128">)", Vec2(100, 80)},
        {R"(<?xml version="1.0"?><!-- x --><svg xmlns="http://www.w3.org/2000/svg" height='40px' width='60px'>)", Vec2(60, 40)},
        {R"(<svg viewBox="0,0 128 64" stroke-width="4">)", Vec2(128, 64)},
        {R"(<svg width="64" viewBox="0 0 128 32">)", Vec2(64, 16)},  // height from the aspect
        {R"(<svgx width="10" height="10"><svg viewBox="0 0 8 8">)", Vec2(8, 8)},
        {R"(<svg width="100%" height="100%" viewBox="0 0 128 128">)", std::nullopt},
        {R"(<svg width="2cm" height="2cm">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="1e9" height="10">)", std::nullopt},
        {R"(<svg viewBox="0 0 -5 5">)", std::nullopt},
        {R"(<svg viewBox="0 0 5">)", std::nullopt},
        {R"(<svg width="10" height="10")", std::nullopt},  // cut off inside the tag
        {R"(<rect width="10" height="10"/>)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SvgHeader::Size(c.text), c.size) << c.text;
    // The path is joined by the compiler, so MG_TEST_DATA_DIR must be a string literal.
    EXPECT_EQ(SvgHeader::SizeOfFile(MG_TEST_DATA_DIR "/resources/icon/leaf.svg"), Vec2(100, 80));
    EXPECT_FALSE(SvgHeader::SizeOfFile(MG_TEST_DATA_DIR "/resources/none.svg"));
}

}  // namespace
