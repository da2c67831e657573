/*
 * Checks how app::ParseOptions turns an argument list into settings, and that a refusal returns an
 * empty optional and leaves its reason in the caller's error string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

TEST(OptionsTest, ASeedIsAWholeNumberOrRefused) {
    struct Case {
        std::vector<std::string> args;
        std::optional<uint32_t> seed;
        bool ok;
    };
    // 4294967295 is 2^32 - 1, the largest value a uint32_t holds, so the row after it, one higher,
    // must be refused rather than wrap round to 0. Leaving the option out is no error and gives no
    // seed, which is not the same as a seed of 0.
    const Case cases[] = {
        {{}, std::nullopt, true},
        {{"--seed", "0"}, 0u, true},
        {{"--seed", "4294967295"}, 4294967295u, true},
        {{"--seed", "4294967296"}, std::nullopt, false},
        {{"--seed", "-1"}, std::nullopt, false},
        {{"--seed", "7x"}, std::nullopt, false},
        {{"--seed"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // An empty argument list has no back(), so that row needs a label of its own.
        SCOPED_TRACE(c.args.empty() ? "none" : c.args.back());
        std::string error;
        const auto options = app::ParseOptions(c.args, error);
        ASSERT_EQ(options.has_value(), c.ok) << error;
        if (options) EXPECT_EQ(options->seed, c.seed);
        else EXPECT_NE(error.find("--seed"), std::string::npos);
    }
}

}  // namespace
