/*
 * Takes a real PNG, checks the size read from its header, then breaks copies of that header one
 * way each and expects no size.
 */
#include "engine/PngHeader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using engine::PngHeader;
using engine::Vec2;

namespace {

TEST(PngHeader, ReadsNativeSizeAndRejectsDamagedHeaders) {
    std::ifstream in(MG_TEST_DATA_DIR "/resources/icon/star.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    ASSERT_GE(png.size(), PngHeader::kHeaderBytes);
    EXPECT_EQ(PngHeader::Size(png), Vec2(37, 21));

    std::string zeroWidth = png;
    // PNG keeps the width at bytes 16 to 19 and the height at 20 to 23, so the 23-byte cut below
    // loses one byte of the height.
    zeroWidth.replace(16, 4, std::string(4, '\0'));
    std::string badSignature = png;
    badSignature[1] = 'X';
    std::string huge = png;
    huge.replace(20, 4, "\x7f\xff\xff\xff");
    for (const std::string& bad : {png.substr(0, 23), zeroWidth, badSignature, huge, std::string()})
        EXPECT_FALSE(PngHeader::Size(bad));
    EXPECT_FALSE(PngHeader::SizeOfFile(MG_TEST_DATA_DIR "/resources/none.png"));
}

}  // namespace
