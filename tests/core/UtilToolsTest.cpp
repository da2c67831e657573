/*
 * Tests the general helpers of UtilTools in two groups. The static ones, such as time text,
 * version comparison, geometry and hashing, are checked with tables of input and expected result.
 * Those that depend on the player's data, the clock or stored settings use a fixture that opens a
 * preference store and resets the player. UtilTools is a singleton with replaceable function
 * members, so the fixture puts these back after each test.
 */
#include "core/UtilTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// At most the two largest units are written. Zero seconds are dropped after minutes (60 gives 1m),
// but zero minutes and hours stay (3600 gives 1h0m, 86400 gives 1d 0h). Negative time reads as 0s.
TEST(UtilTools, TimeCountDown) {
    const struct {
        int time;
        const char* text;
    } cases[] = {
        {0, "0s"},       {-5, "0s"},        {59, "59s"},        {60, "1m"},          {61, "1m1s"},
        {90, "1m30s"},   {3600, "1h0m"},    {3661, "1h1m"},     {86399, "23h59m"},   {86400, "1d 0h"},
        {90061, "1d 1h"}, {2 * 86400 + 5 * 3600 + 59, "2d 5h"},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilTools::TimeCountDown(c.time), c.text) << c.time;
}

TEST(UtilTools, CompareVersion) {
    const struct {
        const char *first, *second;
        bool atLeast;
    } cases[] = {
        {"1.10", "1.9", true},  {"1.2", "1.2", true},   {"2", "1.9.9", true},  {"1.2", "1.2.1", false},
        {"", "", true},         {"1.0", "", true},      {"", "1.0", false},    {"1.2", "1.2.0", false},
        {"1.2.0", "1.2", true}, {"1.9", "1.10", false}, {"0.9.12", "0.9.3", true},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilTools::CompareVersion(c.first, c.second), c.atLeast) << c.first << " vs " << c.second;
}

TEST(UtilTools, CompareVersionReadsABrokenPieceAsZeroWithALogLine) {
    testing_support::LogCapture log;
    // Read as 1.0, which is below 1.1.
    EXPECT_FALSE(UtilTools::CompareVersion("1.x", "1.1"));
    EXPECT_TRUE(log.Saw("not a whole number"));
}

TEST(UtilTools, Md5SumHashesTheUtf8BytesOfTheText) {
    EXPECT_EQ(UtilTools::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Not the digest of "??" that a text turned into ASCII would give.
    EXPECT_EQ(UtilTools::Md5Sum("游戏é"), "e20fb29d68c76120482a9dddfa20acc1");
}

// The rectangles are given by centre and size, and overlap when the centre distance on both axes
// is at most half the summed sizes. For two squares of side 2 that limit is (2 + 2) / 2 = 2, so a
// distance of 2 counts and 2.01 does not.
TEST(UtilTools, IntersectRectCountsTouchingEdges) {
    const Vec2 two{2, 2};
    const struct {
        Vec3 p2;
        bool overlap;
    } cases[] = {
        {{2, 0}, true}, {{2.01f, 0}, false}, {{0, 2}, true}, {{0, -2.01f}, false}, {{1, 1}, true}, {{2.01f, 2.01f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilTools::IntersectRect({0, 0}, c.p2, two, two), c.overlap) << c.p2.x << "," << c.p2.y;
    // The limit on x is 4 / 2 + 2 / 2 = 3, exactly the distance between the centres.
    EXPECT_TRUE(UtilTools::IntersectRect({0, 0}, {3, 0}, {4, 1}, {2, 1}));  // sizes differ
}

// One factor serves all axes: the smaller of box / size for width and height, capped at 1. An icon
// of 100 by 400 in a box of 100 by 100 gives min(1, 0.25) = 0.25. A size of zero cannot be divided
// by, so it yields 1 and a log line.
TEST(UtilTools, BackIconAutoSizeShrinksButNeverEnlarges) {
    EXPECT_EQ(UtilTools::BackIconAutoSize({256, 128}, {128, 128}), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(UtilTools::BackIconAutoSize({64, 64}, {128, 128}), Vec3(1, 1, 1));
    EXPECT_EQ(UtilTools::BackIconAutoSize({100, 400}, {100, 100}), Vec3(0.25f, 0.25f, 0.25f));
    testing_support::LogCapture log;
    EXPECT_EQ(UtilTools::BackIconAutoSize({0, 0}, {100, 100}), Vec3(1, 1, 1));
    EXPECT_TRUE(log.Saw("not positive"));
}

// The size of the result is the angle between straight up and the direction from pos2 to pos1,
// with the fraction cut off: (1, 2) lies atan(1 / 2) = 26.57 degrees off, giving 26. The table
// also fixes the signs, which on the horizontal axis are the reverse of those in the quadrants, so
// keep both kinds of case when changing the formula.
TEST(UtilTools, GetAngle) {
    const struct {
        Vec3 pos1;
        float angle;
    } cases[] = {
        {{1, 0}, 90}, {{-1, 0}, -90}, {{0, -1}, 180}, {{0, 1}, 0},   {{0, 0}, 0},
        {{1, 2}, -26}, {{-2, -1}, 116}, {{1, 1}, -45}, {{-1, 1}, 45}, {{2, -1}, -116},
    };
    for (const auto& c : cases) EXPECT_EQ(UtilTools::GetAngle(c.pos1, {0, 0}), c.angle) << c.pos1.x << "," << c.pos1.y;
    // The difference is (1, 2), so the result equals that of the same row in the table.
    EXPECT_EQ(UtilTools::GetAngle({5, 7}, {4, 5}), -26);  // relative to pos2
}

// The argument is a tangent and the result its arctangent in whole degrees: 0.5 gives 26.57, cut
// to 26, and a huge value reaches 90.
TEST(UtilTools, AngleRadianChangeRoundsDown) {
    EXPECT_EQ(UtilTools::AngleRadianChange(0), 0);
    EXPECT_EQ(UtilTools::AngleRadianChange(1), 45);
    EXPECT_EQ(UtilTools::AngleRadianChange(0.5f), 26);
    EXPECT_EQ(UtilTools::AngleRadianChange(1e9f), 90);
    EXPECT_EQ(UtilTools::AngleRadianChange(-1), -45);
}

TEST(UtilTools, GetRandomNameIsSixToNineLetters) {
    // A fixed seed makes the 400 names repeatable, which matters because the final check needs all
    // four lengths to turn up.
    engine::Random::InitState(7);
    std::set<size_t> lengths;
    for (int i = 0; i < 400; ++i) {
        const std::string name = UtilTools::GetRandomName();
        lengths.insert(name.size());
        // The cast is needed because isalpha is undefined for negative char values.
        for (const char c : name) ASSERT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << name;
    }
    EXPECT_EQ(lengths, (std::set<size_t>{6, 7, 8, 9}));
}

TEST(UtilTools, TimeToDataWritesTheLocalDate) {
    // The local date of the epoch's zone offset; counting it back gives midnight.
    const int start = -static_cast<int>(engine::Time::LocalOffsetSeconds(0));
    EXPECT_EQ(UtilTools::TimeToData(start, true), "1970/01/01 00:00:00");
    // 40 days after 1 January is 10 February, and 3723 s is 1 h 2 min 3 s.
    EXPECT_EQ(UtilTools::TimeToData(start + 86400 * 40 + 3723, true), "1970/02/10 01:02:03");
    EXPECT_EQ(UtilTools::TimeToData(start + 86400 * 40 + 3723, false), "1970/02/10");
}

// The helpers that read the player state, the game clock or the settings.
class UtilToolsPlayerTest : public testing_support::EngineTest {
protected:
    // The base setup provides dataDir(), where the preference store is opened. Now is saved before
    // UseDeviceClock replaces it, so that TearDown can restore whatever an earlier test left
    // installed.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        PlayerDataManager::Reset();
        savedNow_ = tools().Now;
        tools().UseDeviceClock();  // a game booted by an earlier test installs the server client's
    }
    // Tests assign lambdas that capture their own locals, so Now and MergeItemInfo must not
    // outlive the test in the singleton. The store is closed before the base teardown.
    void TearDown() override {
        tools().Now = savedNow_;
        tools().MergeItemInfo = nullptr;
        tools().OffSetSeverLocalTime = 0;
        PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }
    static UtilTools& tools() { return UtilTools::getInstance(); }
    static PlayerData& player() { return PlayerDataManager::playerData(); }

    std::function<int()> savedNow_;
};

// Halves round to the even second: .5 after 1'800'000'000 goes down, while 1.5 after it goes up to
// 2. The offset comes off after rounding, so a device time of 1'800'000'000.75 reads
// 1'799'999'901.
TEST_F(UtilToolsPlayerTest, TheGameClockIsTheDeviceClockMinusTheOffset) {
    tools().OffSetSeverLocalTime = 100;
    // Rounded as the server client's clock rounds, so the two never read a second apart.
    const std::pair<double, int> readings[] = {{1'800'000'000.25, 1'800'000'000}, {1'800'000'000.75, 1'800'000'001},
                                               {1'800'000'000.5, 1'800'000'000}, {1'800'000'001.5, 1'800'000'002}};
    for (const auto& [device, rounded] : readings) {
        clock().SetUnix(device);
        EXPECT_EQ(tools().Now(), rounded - 100) << device;
    }
}

// Days are counted in full, so one second short of 7 days is still day 6. Group 1 covers days 0 to
// 6, group 2 days 7 to 14, group 3 days 15 to 29 and group 4 the rest. Paying players are in group
// 1 at 7 days and at 400 days alike.
TEST_F(UtilToolsPlayerTest, GetUserGroupByWholeDaysSinceTheFirstPlay) {
    const int now = 1'800'000'000;
    tools().Now = [now] { return now; };
    const struct {
        int secondsAgo;
        bool paid;
        int group;
    } cases[] = {
        {0, false, 1},          {7 * 86400 - 1, false, 1}, {7 * 86400, false, 2},  {7 * 86400, true, 1},
        {15 * 86400 - 1, false, 2}, {15 * 86400, false, 3}, {30 * 86400 - 1, false, 3}, {30 * 86400, false, 4},
        {400 * 86400, true, 1},
    };
    for (const auto& c : cases) {
        player().PlayGameTime = now - c.secondsAgo;
        player().IsPaidPlayers = c.paid;
        EXPECT_EQ(tools().GetUserGroup(), c.group) << c.secondsAgo << " paid " << c.paid;
    }
}

TEST_F(UtilToolsPlayerTest, LoginUserIdExitNeedsANonEmptyUserId) {
    EXPECT_FALSE(tools().LoginUserIdExit());
    player().UserLoginSave->userid = "42";
    EXPECT_TRUE(tools().LoginUserIdExit());
    // The login record may be null, which counts as not logged in.
    player().UserLoginSave = nullptr;
    EXPECT_FALSE(tools().LoginUserIdExit());
}

// The node is shown when the count is above 1 and the type is not Card, Build, Camera or
// Character. The text is written even when the node is hidden, so both are checked.
TEST_F(UtilToolsPlayerTest, SetTextShowsOnlyAmountsAboveOne) {
    engine::Text* text = engine::Node::Create("count")->AddComponent<engine::Text>();
    const struct {
        CommodityType type;
        int count;
        bool shown;
    } cases[] = {
        {CommodityType::Gold, 5, true},       {CommodityType::Gold, 1, false},     {CommodityType::Gold, 0, false},
        {CommodityType::Card, 5, false},      {CommodityType::Build, 3, false},    {CommodityType::Camera, 2, false},
        {CommodityType::Character, 2, false}, {CommodityType::Piece, 2, true},
    };
    for (const auto& c : cases) {
        UtilTools::SetText(text, {c.type, 9, c.count}, "x");
        EXPECT_EQ(text->node()->activeSelf(), c.shown) << static_cast<int>(c.type) << " " << c.count;
        EXPECT_EQ(text->text(), "x" + std::to_string(c.count));
    }
}

TEST_F(UtilToolsPlayerTest, SetSpriteChoosesTheIconByKind) {
    MergeItemInfoExcelItem row;
    row.Id = 101;
    row.Icon = "icon/apple_1";
    // Stands in for the item table: it knows one id and answers null for others. It points at the
    // local row, which TearDown makes harmless by clearing the member.
    tools().MergeItemInfo = [&row](int id) { return id == row.Id ? &row : nullptr; };
    engine::Image* icon = engine::Node::Create("icon")->AddComponent<engine::Image>();
    const struct {
        CommodityItem item;
        const char* sprite;
    } cases[] = {
        {{CommodityType::Energy, 0, 5}, "icon/energy"},
        {{CommodityType::Piece, 101, 1}, "icon/apple_1"},
        {{CommodityType::Build, 3, 2}, "icon/3_2"},
        {{CommodityType::Camera, 4, 1}, "icon/camera_icon_4"},
        {{CommodityType::Character, 2, 3}, "icon/role_2_3"},
        {{CommodityType::Avatar, 7, 1}, "icon/head_icon_7"},
        {{CommodityType::Frame, 8, 1}, "icon/frame_icon_8"},
        {{CommodityType::Hammer, 0, 1}, "icon/hammer_icon"},
        {{CommodityType::Scissors, 0, 1}, "icon/scissors_icon"},
        {{CommodityType::Shovel, 0, 1}, "icon/shovel_icon"},
    };
    for (const auto& c : cases) {
        // Reset before each case, so an icon left by the previous case cannot pass for this one's
        // result.
        icon->SetSprite("before");
        tools().SetSprite(icon, c.item);
        EXPECT_EQ(icon->sprite(), c.sprite) << static_cast<int>(c.item.Type);
    }
    // No icon of their own, a card without its atlas, and an unknown item keep the sprite.
    for (const CommodityItem& item : {CommodityItem{CommodityType::Network, 0, 1}, CommodityItem{CommodityType::Slots, 0, 1},
                                      CommodityItem{CommodityType::Card, 3, 4}, CommodityItem{CommodityType::Piece, 999, 1}}) {
        icon->SetSprite("before");
        tools().SetSprite(icon, item);
        EXPECT_EQ(icon->sprite(), "before") << static_cast<int>(item.Type);
    }
}

TEST_F(UtilToolsPlayerTest, BackLanguageInfoPicksThePlayersLanguage) {
    NotiveInfo mail;
    mail.title = "Hello";
    mail.content = "Body";
    mail.zh_hant_title = "zh title";
    mail.zh_hant_content = "zh body";
    mail.russian_title = "ru title";
    mail.russian_content = "ru body";
    player().LanguageType = LanguageType::Chinesetraditional;
    EXPECT_EQ(UtilTools::BackLanguageInfo(mail), (std::array<std::string, 2>{"zh title", "zh body"}));
    player().LanguageType = LanguageType::Russian;
    EXPECT_EQ(UtilTools::BackLanguageInfo(mail), (std::array<std::string, 2>{"ru title", "ru body"}));
    // A value outside the known languages falls back to the untranslated title and content.
    player().LanguageType = static_cast<LanguageType>(42);
    EXPECT_EQ(UtilTools::BackLanguageInfo(mail), (std::array<std::string, 2>{"Hello", "Body"}));
}

TEST_F(UtilToolsPlayerTest, BackSkinNameAddsAMissingCharacterAndSaves) {
    // Asking for the skin of a character the player lacks creates its entry, with skin 0 owned and
    // in use, which reads as default1.
    EXPECT_EQ(UtilTools::BackSkinName(CharacterType::Anna), "default1");
    ASSERT_EQ(player().CharacterDataList.size(), 1u);
    EXPECT_EQ(player().CharacterDataList[0].GetList, std::vector<int>{0});
    // Looks in the stored text, which shows that the new entry was saved and not just held in
    // memory.
    EXPECT_NE(engine::Prefs::GetString(PlayerDataManager::savekey).find("\"Type\":9"), std::string::npos);

    // GetCharacterData returns a reference into the player's list, so this assignment changes the
    // stored entry. It finds the existing one, and the list stays at one.
    UtilTools::GetCharacterData(CharacterType::Anna).UseId = 3;
    EXPECT_EQ(UtilTools::BackSkinName(CharacterType::Anna), "new3");
    EXPECT_EQ(player().CharacterDataList.size(), 1u);
}

TEST_F(UtilToolsPlayerTest, CipherRoundTripsWithTheKeySetting) {
    testing_support::LogCapture log;
    // Without a key setting the result is empty and a log line says so; no exception is thrown.
    EXPECT_EQ(UtilTools::EncryptString("hello"), "");
    EXPECT_TRUE(log.Saw("cipher key"));

    engine::Prefs::SetString("cipher_key", "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(UtilTools::EncryptString("hello 世界"), "5XeZyuy5hduoFISu3hrwFA==");
    EXPECT_EQ(UtilTools::DecryptString("5XeZyuy5hduoFISu3hrwFA=="), "hello 世界");
    // An empty text and one of exactly 16 bytes are the boundary cases for padding, where an error
    // would lose or add characters.
    EXPECT_EQ(UtilTools::DecryptString(UtilTools::EncryptString("")), "");
    EXPECT_EQ(UtilTools::DecryptString(UtilTools::EncryptString("exactly sixteen!")), "exactly sixteen!");
    // Empty input, text that is not base64, 3 decoded bytes and 16 decoded bytes that are no valid
    // message all give an empty string.
    for (const char* bad : {"", "not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_EQ(UtilTools::DecryptString(bad), "") << bad;
    // The key must not appear in the log, even after the failed decryptions above.
    EXPECT_FALSE(log.Contains("0123456789abcdef"));
}

}  // namespace
}  // namespace game
