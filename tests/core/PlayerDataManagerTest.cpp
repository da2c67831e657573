#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "engine/Prefs.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using game::PlayerData;
using game::PlayerDataManager;

namespace {

class PlayerDataManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        PlayerDataManager::Reset();
    }
    void TearDown() override {
        PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }
    // What a new start of the game finds: the store as saved, nothing held in memory.
    void Restart() {
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        PlayerDataManager::Reset();
    }
    void Store(const std::string& text) {
        engine::Prefs::SetString(PlayerDataManager::savekey, text);
        engine::Prefs::Save();
        Restart();
    }
    static std::string Stored() { return engine::Prefs::GetString(PlayerDataManager::savekey); }
};

TEST_F(PlayerDataManagerTest, FirstStartWritesANewPlayerBeforeReturningIt) {
    ASSERT_FALSE(engine::Prefs::HasKey(PlayerDataManager::savekey));
    PlayerData& p = PlayerDataManager::playerData();
    EXPECT_FALSE(p.IsOldPlayer);
    EXPECT_EQ(p.Diamond, 200);
    EXPECT_EQ(p.Level, 1);
    const std::string held = p.ToString();

    Restart();  // the text reached the disk, not only memory
    const auto stored = PlayerData::Parse(Stored());
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->IsOldPlayer);
    EXPECT_EQ(stored->ToString(), held);
}

TEST_F(PlayerDataManagerTest, AnOlderLayoutGetsTheDefaultsOfItsMissingKeys) {
    Store(R"({"Gold":50,"SomeRemovedField":3})");
    PlayerData& p = PlayerDataManager::playerData();
    EXPECT_EQ(p.Gold, 50);
    EXPECT_EQ(p.Diamond, 200);
    EXPECT_TRUE(p.IsOldPlayer);  // absent key: an old player
    ASSERT_TRUE(p.AliceData);
    EXPECT_TRUE(p.AliceData->IsStart);
    EXPECT_NE(Stored().find("\"AliceData\":{"), std::string::npos);  // written in the current layout
    EXPECT_EQ(Stored().find("SomeRemovedField"), std::string::npos);
}

TEST_F(PlayerDataManagerTest, StoredListsAndNullsReplaceTheDefaults) {
    Store(R"({"PieceDataList":[{"Index":3,"ItemId":101},{"Index":9}],"FishingData":{"Chest":[1,2]},"TaskData":null})");
    PlayerData& p = PlayerDataManager::playerData();
    ASSERT_EQ(p.PieceDataList.size(), 2u);
    EXPECT_EQ(p.PieceDataList[0].ItemId, 101);
    EXPECT_EQ(p.PieceDataList[1].BoxIndex, 1);  // defaults inside list entries too
    EXPECT_EQ(p.FishingData->Chest, (std::vector<int>{1, 2}));  // not appended to the preset list
    EXPECT_FALSE(p.TaskData);
    EXPECT_NE(Stored().find("\"TaskData\":null"), std::string::npos);
}

TEST_F(PlayerDataManagerTest, ReadingAndSavingAgainWritesTheSameText) {
    PlayerDataManager::playerData().Gold = 1234;
    PlayerDataManager::playerData().PieceDataList.resize(3);
    PlayerDataManager::Save();
    const std::string first = Stored();
    Restart();
    PlayerDataManager::playerData();
    EXPECT_EQ(Stored(), first);
}

TEST_F(PlayerDataManagerTest, AnUnreadableSaveIsKeptAsideAndANewRecordStarts) {
    for (const std::string bad : {"not json at all", "[1,2,3]"}) {
        testing_support::LogCapture log;
        Store(bad);
        PlayerData& p = PlayerDataManager::playerData();
        EXPECT_EQ(p.Gold, 0) << bad;
        EXPECT_TRUE(PlayerData::Parse(Stored())) << bad;
        EXPECT_TRUE(log.Contains(PlayerDataManager::backupkey)) << bad;
    }
    // Two faults, two backups: the first is never overwritten.
    EXPECT_EQ(engine::Prefs::GetString(PlayerDataManager::backupkey), "not json at all");
    EXPECT_EQ(engine::Prefs::GetString(PlayerDataManager::backupkey + "_1"), "[1,2,3]");
}

TEST_F(PlayerDataManagerTest, AWrongTypedFieldKeepsItsDefaultAndTheRestIsRead) {
    Store(R"({"Gold":"lots","Diamond":7,"Level":1e12,"LanguageType":3})");
    PlayerData& p = PlayerDataManager::playerData();
    EXPECT_EQ(p.Gold, 0);
    EXPECT_EQ(p.Level, 1);  // out of an int's range
    EXPECT_EQ(p.Diamond, 7);
    EXPECT_EQ(static_cast<int>(p.LanguageType), 3);
}

TEST_F(PlayerDataManagerTest, ASaveHoldingABadUtf8ByteLoadsAfterARestart) {
    // Bytes no UTF-8 text holds: a stray continuation, a cut sequence, an overlong form, a
    // surrogate, a lead byte at the end; the good characters around them stay as they are.
    const std::string name = "A\x80" "B\xE2\x82" "C\xC0\xAF" "D\xED\xA0\x80" "\xC3\xA9\xF0\x9F\x8E\xB2\xF4";
    PlayerDataManager::playerData().SettingData->Name = name;
    PlayerDataManager::playerData().Gold = 321;
    PlayerDataManager::Save();

    Restart();
    const PlayerData& p = PlayerDataManager::playerData();
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerDataManager::backupkey)) << "the save was not readable";
    EXPECT_EQ(p.Gold, 321);
    EXPECT_EQ(p.SettingData->Name, "A\uFFFDB\uFFFD\uFFFDC\uFFFD\uFFFDD\uFFFD\uFFFD\uFFFD\u00E9\U0001F3B2\uFFFD");
}

// A stored save that is damaged in one place: the value at that place takes its default with a
// log line, everything else is played on, and the whole text is kept aside for a later mend.
TEST_F(PlayerDataManagerTest, ADamagedSaveKeepsWhatCanBeReadAndSetsTheTextAside) {
    struct Case {
        std::string text;
        int gold, diamond, pieces;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"{\"Gold\":50,\"Diamond\":7,\"SettingData\":{\"Name\":\"A\x80" "B\"},\"PieceDataList\":[{\"Index\":3}]}", 50, 7, 1, "Clerk"},
        {R"({"Gold":50,"Level":NaN,"Diamond":7,"PieceDataList":[{"Index":3}]})", 50, 7, 1, "Clerk"},
        {R"({"Gold":50,"Diamond":7,"PieceDataList":[{"Index":3,"ItemId":Infinity},{"Index":4}]})", 50, 7, 2, "Clerk"},
        {R"({"Gold":50,"Diamond":7,"SettingData":{"Name":"Ann"},"PieceDataList":[{"Index":3},{"Ind)", 50, 7, 2, "Ann"},
        {"{\"Gold\":50,\"\xFF\xFE\":1,\"Diamond\":7,\"SettingData\":{\"Name\":\"Ann\"}}", 50, 7, 0, "Ann"},
        {R"({"Gold":50 "Diamond":7})", 50, 200, 0, "Clerk"},
        {R"({"Gold":"x","Diamond":"y","Level":"z","PieceDataList":{}})", 0, 200, 0, "Clerk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Prefs::DeleteAll();
        testing_support::LogCapture log;
        Store(c.text);
        const PlayerData& p = PlayerDataManager::playerData();
        EXPECT_EQ(p.Gold, c.gold);
        EXPECT_EQ(p.Diamond, c.diamond);
        EXPECT_EQ(p.PieceDataList.size(), static_cast<size_t>(c.pieces));
        EXPECT_EQ(p.SettingData->Name, c.name);
        EXPECT_TRUE(p.IsOldPlayer);
        EXPECT_TRUE(log.Saw("cannot be read")) << "a line for the value lost";
        EXPECT_TRUE(log.Saw(PlayerDataManager::backupkey));
        Restart();  // the text set aside and the record read from it both reached the disk
        EXPECT_EQ(engine::Prefs::GetString(PlayerDataManager::backupkey), c.text);
        EXPECT_EQ(PlayerDataManager::playerData().Gold, c.gold);
        EXPECT_FALSE(engine::Prefs::HasKey(PlayerDataManager::backupkey + "_1")) << "the mended save reads whole";
    }
}

// A save the game wrote, with one byte of one piece's record damaged: the other pieces and the
// rest of the record are played on whole; the damaged text stays aside through later saves,
// and a second damaged save is set aside beside it, never over it.
TEST_F(PlayerDataManagerTest, OneBadByteInOneRecordKeepsTheOtherRecords) {
    PlayerData& written = PlayerDataManager::playerData();
    written.Gold = 4321;
    for (int i = 0; i < 3; ++i) {
        game::PieceData piece;
        piece.Index = 10 + i;
        piece.ItemId = 101000 + i;
        piece.DTool = {7, 8};
        written.PieceDataList.push_back(piece);
    }
    PlayerDataManager::Save();
    std::string damaged = Stored();
    const size_t at = damaged.find("101001");
    ASSERT_NE(at, std::string::npos);
    damaged[at + 2] = '\xFF';
    Store(damaged);

    const PlayerData& p = PlayerDataManager::playerData();
    EXPECT_EQ(p.Gold, 4321);
    ASSERT_EQ(p.PieceDataList.size(), 3u);
    for (int i : {0, 2}) {
        EXPECT_EQ(p.PieceDataList[static_cast<size_t>(i)].ItemId, 101000 + i);
        EXPECT_EQ(p.PieceDataList[static_cast<size_t>(i)].DTool, (std::vector<int>{7, 8}));
    }
    EXPECT_EQ(p.PieceDataList[1].Index, 11) << "read before the damage";
    EXPECT_EQ(p.PieceDataList[1].ItemId, game::PieceData{}.ItemId) << "the damaged number keeps its default";
    EXPECT_EQ(p.PieceDataList[1].DTool, (std::vector<int>{7, 8})) << "read after the damage";

    PlayerDataManager::playerData().Gold = 5000;
    PlayerDataManager::Save();
    Store("{\"Gold\":1,\"Diamond\":NaN}");
    EXPECT_EQ(PlayerDataManager::playerData().Gold, 1);
    Restart();
    EXPECT_EQ(engine::Prefs::GetString(PlayerDataManager::backupkey), damaged);
    EXPECT_EQ(engine::Prefs::GetString(PlayerDataManager::backupkey + "_1"), "{\"Gold\":1,\"Diamond\":NaN}");
}

TEST_F(PlayerDataManagerTest, SaveBeforeAnyReadLoadsFirst) {
    Store(R"({"Gold":77})");
    PlayerDataManager::Save();
    EXPECT_NE(Stored().find("\"Gold\":77"), std::string::npos);
}

TEST_F(PlayerDataManagerTest, SavesInsideABatchAreWrittenOnceWhenTheOutermostEnds) {
    PlayerDataManager::playerData().Gold = 1;
    PlayerDataManager::Save();
    {
        const PlayerDataManager::SaveBatch outer;
        PlayerDataManager::playerData().Gold = 2;
        PlayerDataManager::Save();
        {
            const PlayerDataManager::SaveBatch inner;
            PlayerDataManager::playerData().Gold = 3;
            PlayerDataManager::Save();
        }
        EXPECT_NE(Stored().find("\"Gold\":1"), std::string::npos) << "written before the walk ended";
    }
    Restart();
    EXPECT_EQ(PlayerDataManager::playerData().Gold, 3);
}

}  // namespace
