#include "core/ConfigAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/PiggyBankConfigs.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class ConfigAssetTest : public testing_support::EngineTest {};

// A configuration with a value of the wrong type is refused whole, with an error naming it;
// read half, a list given as a text would play as a feature without rows.
TEST_F(ConfigAssetTest, AConfigurationWithAWrongTypedValueIsRefusedWithAnError) {
    struct Case {
        const char* text;
        size_t rows;
        const char* named;  // empty: read without a line
    };
    const Case cases[] = {
        {R"({"List":[{"Min":1,"Max":2,"PriceId":3},{"Min":4,"Max":5,"PriceId":6}]})", 2, ""},
        {R"({"List":"banks"})", 0, "first List"},
        {R"({"List":[{"Min":1,"Max":2,"PriceId":3},{"Min":"4","Max":5,"PriceId":6}]})", 0, "wrong type"},
        {R"([1])", 0, "is not an object"},
    };
    const std::filesystem::path shipped = engine::Resources::Root();
    std::filesystem::create_directories(dataDir() / "assets" / "configs");
    engine::Resources::SetRoot(dataDir() / "assets");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(dataDir() / "assets" / "configs" / "Banks.json") << c.text;
        testing_support::LogCapture log;
        const auto read = game::LoadConfigAsset<game::PiggyBankConfigs>("configs/Banks");
        EXPECT_EQ(read.List.size(), c.rows);
        if (*c.named) EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.named));
        else EXPECT_EQ(log.Problems(), 0);
    }
    engine::Resources::SetRoot(shipped);
}

}  // namespace
