#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>

#include "engine/Json.h"
#include "engine/Log.h"

using engine::Json;

namespace {

enum class Mode { Idle = 0, Busy = 3 };

struct Item {
    int Id = 1;
    std::string Name = "item";
    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("Name", Name);
    }
};

// Fields deliberately out of alphabetical order: the declaration order is the save format.
struct Save {
    int Gold = 100;
    int64_t Big = 0;
    float Speed = 0.1f;
    double Ratio = 0.5;
    bool On = true;
    std::string Name = "new";
    Mode State = Mode::Busy;
    std::vector<int> List{1, 2, 3};
    std::vector<Item> Items{Item{}};
    Item Main;
    std::map<int, std::string> ByLevel{{1, "a"}};
    std::map<std::string, int> Counts;
    std::shared_ptr<Item> Extra = std::make_shared<Item>();
    std::optional<Item> Maybe;
    template <class V> void Fields(V& v) {
        v("Gold", Gold);
        v("Big", Big);
        v("Speed", Speed);
        v("Ratio", Ratio);
        v("On", On);
        v("Name", Name);
        v("State", State);
        v("List", List);
        v("Items", Items);
        v("Main", Main);
        v("ByLevel", ByLevel);
        v("Counts", Counts);
        v("Extra", Extra);
        v("Maybe", Maybe);
    }
};

constexpr const char* kDefaultText =
    R"({"Gold":100,"Big":0,"Speed":0.1,"Ratio":0.5,"On":true,"Name":"new","State":3,"List":[1,2,3],)"
    R"("Items":[{"Id":1,"Name":"item"}],"Main":{"Id":1,"Name":"item"},"ByLevel":{"1":"a"},"Counts":{},)"
    R"("Extra":{"Id":1,"Name":"item"},"Maybe":null})";

Save Parsed(const std::string& text) {
    const auto save = Json::Parse<Save>(text);
    EXPECT_TRUE(save.has_value()) << text;
    return save.value_or(Save{});
}

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsBack) {
    EXPECT_EQ(Json::Write(Save{}), kDefaultText);

    Save s;
    s.Gold = -5;
    s.Big = int64_t{1} << 40;
    s.Name = "q\"uo\\te\n\x01 ünï";
    s.State = Mode::Idle;
    s.ByLevel = {{-2, "neg"}, {7, "seven"}};
    s.Counts = {{"b", 2}, {"a", 1}};
    s.Extra.reset();
    s.Maybe = Item{9, "nine"};
    const std::string text = Json::Write(s);
    EXPECT_NE(text.find(R"("Name":"q\"uo\\te\n\u0001 ünï")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ByLevel":{"-2":"neg","7":"seven"})"), std::string::npos) << text;
    EXPECT_EQ(Json::Write(Parsed(text)), text);
}

TEST(Json, PresentListsRecordsAndNullsReplaceTheDefaults) {
    const Save s = Parsed(R"({"List":[7],"Items":[],"Main":{"Name":"x"},"ByLevel":{"5":"e"},)"
                          R"("Extra":null,"Maybe":{},"Unknown":[1,{"deep":true}],"Gold":3})");
    EXPECT_EQ(s.List, std::vector<int>{7});
    EXPECT_TRUE(s.Items.empty());
    EXPECT_EQ(s.Main.Id, 1);  // a replaced record starts from its own defaults
    EXPECT_EQ(s.Main.Name, "x");
    EXPECT_EQ(s.ByLevel, (std::map<int, std::string>{{5, "e"}}));
    EXPECT_EQ(s.Extra, nullptr);
    ASSERT_TRUE(s.Maybe.has_value());
    EXPECT_EQ(s.Maybe->Name, "item");
    EXPECT_EQ(s.Gold, 3);
    EXPECT_EQ(s.Name, "new");  // absent keys keep the defaults
}

TEST(Json, ValuesOfTheWrongTypeOrRangeKeepTheDefaultAndLogOnce) {
    const std::vector<std::string> cases = {
        R"({"Gold":"many"})", R"({"Gold":1e10})",     R"({"Gold":2.5})",   R"({"Gold":4294967296})",
        R"({"On":1})",        R"({"Name":5})",        R"({"State":"Busy"})", R"({"Speed":1e300})",
        R"({"List":5})",      R"({"Items":{"Id":2}})", R"({"Main":[]})",   R"({"Extra":3})",
        R"({"Counts":[]})",
    };
    for (const auto& text : cases) {
        int lines = 0;
        engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++lines; });
        EXPECT_EQ(Json::Write(Parsed(text)), kDefaultText) << text;
        engine::Log::SetSink(nullptr);
        EXPECT_EQ(lines, 1) << text;
    }
    // Inside a list or dictionary the bad entry alone is lost.
    const Save s = Parsed(R"({"List":[4,"x",6],"ByLevel":{"x":"bad","2":"ok","3":3},"Gold":2.0})");
    EXPECT_EQ(s.List, (std::vector<int>{4, 0, 6}));
    EXPECT_EQ(s.ByLevel, (std::map<int, std::string>{{2, "ok"}}));
    EXPECT_EQ(s.Gold, 2);
}

TEST(Json, TextThatIsNotARecordLeavesTheValueAlone) {
    for (const char* text : {"", "{", "[1]", "null", "{\"Gold\":}"}) {
        Save s;
        s.Gold = 77;
        EXPECT_FALSE(Json::Read(text, s)) << text;
        EXPECT_EQ(s.Gold, 77);
        EXPECT_FALSE(Json::Parse<Save>(text).has_value());
    }
    EXPECT_FALSE(Json::ParseTree("{'a':1}").has_value());
    const auto tree = Json::ParseTree(R"({"data":{"list":[1,2]}})");
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ((*tree)["data"]["list"].size(), 2u);
}

TEST(Json, FloatsAreWrittenAsTheShortestTextThatReadsBack) {
    const std::vector<std::pair<float, const char*>> floats = {
        {0.1f, "0.1"},   {1.0f, "1"},          {-0.0f, "-0"}, {0.3f, "0.3"},        {16777216.0f, "16777216"},
        {1e-45f, "1e-45"}, {3.4028235e38f, "3.4028235e+38"}, {123.456f, "123.456"}, {1e21f, "1e+21"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(Json::Write(value), text);
    EXPECT_EQ(Json::Write(0.1), "0.1");
    EXPECT_EQ(Json::Write(std::vector<float>{std::numeric_limits<float>::quiet_NaN()}), "[0]");

    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i) {
        const auto value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (!std::isfinite(value)) continue;
        float back = 0;
        ASSERT_TRUE(Json::Read(Json::Write(value), back));
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << Json::Write(value);
    }
}

}  // namespace
