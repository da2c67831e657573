#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

TEST(OptionsTest, BundlesTakeTheirOwnAddressOrNone) {
    std::string error;
    const auto both = app::ParseOptions({"--server", "http://a", "--bundles", "http://b"}, error);
    ASSERT_TRUE(both) << error;
    EXPECT_EQ(both->serverUrl, "http://a");
    EXPECT_EQ(both->bundlesUrl, "http://b");

    const auto serverOnly = app::ParseOptions({"--server", "http://a"}, error);
    ASSERT_TRUE(serverOnly);
    EXPECT_EQ(serverOnly->bundlesUrl, "");  // the server's address serves the bundles too

    EXPECT_FALSE(app::ParseOptions({"--bundles"}, error));
    EXPECT_EQ(error, "--bundles needs a value");
}

}  // namespace
