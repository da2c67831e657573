/*
 * Pins the lowercase MD5 hex digest of a pangram, empty input and one two-byte UTF-8 character.
 */
#include <gtest/gtest.h>

#include "engine/Md5.h"

TEST(Md5, HexDigestOfUtf8Bytes) {
    EXPECT_EQ(engine::Md5::Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(engine::Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5::Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}
