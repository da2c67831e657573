#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ActivityInfo.h"
#include "core/CommodityItem.h"
#include "core/EventFeeds.h"
#include "core/NotiveInfo.h"
#include "core/RewardRoutes.h"
#include "core/data/CharacterData.h"
#include "core/data/CharacterType.h"
#include "engine/Math.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

struct MergeItemInfoExcelItem;
struct PieceData;
struct PieceTypeItemsConfigs;
enum class PieceType : int;
struct MissionInfoExcelItem;
struct BuildData;
struct TaskData;

// The game's shared helpers and the server state fetched at start-up (activity list, clock
// offset, next update time, version answer). One plain instance for the whole process, so
// what the loading scene fetched is still there in the game scene; nothing here is saved.
class UtilTools {
public:
    static UtilTools& getInstance();

    UtilTools(const UtilTools&) = delete;
    UtilTools& operator=(const UtilTools&) = delete;

    std::vector<ActivityInfo> ActivityInfos;
    int OffSetSeverLocalTime = 0;  // device Unix seconds minus the server's
    int NextUpdateTime = 1712311200;
    std::string UpdateGameData;  // the version answer's "data" as JSON text

    // The game clock in Unix seconds: by default the device clock (engine::Time::UnixNow,
    // rounded to the nearest second, halves to even, as the server client's clock) minus
    // OffSetSeverLocalTime. The game's services install the server client's at start-up.
    std::function<int()> Now;
    // Puts the default clock back in `Now`.
    void UseDeviceClock();
    // The merge item row of an item id (null when there is none); the piece icons read it.
    std::function<const MergeItemInfoExcelItem*(int itemId)> MergeItemInfo;
    // Where rewards are paid when another part of the game owns the payment.
    RewardRoutes rewardRoutes;
    // What the main game feeds the running events; the events fill the slots.
    EventFeeds eventFeeds;
    // The mission table row of an id (null when there is none); build skins read it.
    std::function<const MissionInfoExcelItem*(int missionId)> MissionInfo;

    void SetActivityInfos(std::vector<ActivityInfo> infos) { ActivityInfos = std::move(infos); }
    const std::vector<ActivityInfo>& GetActivityInfos() const { return ActivityInfos; }
    void SetOffSetSeverLocalTime(int offset) { OffSetSeverLocalTime = offset; }
    int GetOffSetSeverLocalTime() const { return OffSetSeverLocalTime; }
    void SetNextUpdateTime(int time) { NextUpdateTime = time; }
    int GetNextUpdateTime() const { return NextUpdateTime; }
    void SetUpdateGameData(std::string data) { UpdateGameData = std::move(data); }
    const std::string& GetUpdateGameData() const { return UpdateGameData; }

    // Rewards (see RewardDispatcher); none saves, the caller saves after paying. `position` is
    // where flights start, in the reward layer's space; `index` staggers board-item flights.
    void GetReward(engine::Vec3 position, const CommodityItem& info, int index) const;
    void GetRewardCurrency(engine::Vec3 position, const CommodityItem& info, int index) const;
    void GetRewardNoAnimation(const CommodityItem& info) const;
    void GetRewardAnimation(engine::Vec3 position, const CommodityItem& info, int index) const;
    void GetRewardList(const std::vector<CommodityItem>& list) const;
    // Puts a board item into the reward chest of the orders strip.
    void AddChest(int itemId) const;
    // Opens an order; a normal order (below 100000) is also remembered as given. No save.
    static void AddTaskItem(int id);
    static void AddTaskItem(TaskData& task, int id);

    // True when the saved login record holds a user id.
    bool LoginUserIdExit() const;
    // "0s" below 1; else 2d 5h, 3h0m, 5m30s, 5m or 59s.
    static std::string TimeCountDown(int time);
    // Local "yyyy/MM/dd HH:mm:ss", or "yyyy/MM/dd" when `data` is clear.
    static std::string TimeToData(int time, bool data);
    // True when `first` is at least `second`; pieces are compared as whole numbers.
    static bool CompareVersion(std::string_view first, std::string_view second);
    // Lower-case hex MD5 of the text's UTF-8 bytes.
    static std::string Md5Sum(std::string_view input);
    // Rectangles by centre (x and y) and size; touching edges overlap.
    static bool IntersectRect(engine::Vec3 p1, engine::Vec3 p2, engine::Vec2 size1, engine::Vec2 size2);

    // The icon of a reward item, then the image at its sprite's native size.
    void SetSprite(engine::Image* icon, const CommodityItem& info) const;
    // The fixed icon of a reward kind an event owns, from its module at install.
    static void AddRewardIcon(CommodityType type, std::string sprite);
    // A sprite of the atlas bundle, loaded from its file on first use; empty (a warning) when
    // the bundle cannot be loaded or has no such sprite, so the image keeps its own.
    static std::optional<std::string> SpriteInit(const std::string& name);
    // The uniform scale, at most 1, that fits an icon of size `now` into `target`.
    static engine::Vec3 BackIconAutoSize(engine::Vec2 now, engine::Vec2 target);
    static void SetAdaptIconSize(engine::Image* icon, engine::Vec2 target);
    // supplement + Count, shown only for an amount above 1 (not for kinds whose count names a thing).
    static void SetText(engine::Text* text, const CommodityItem& info, const std::string& supplement);
    // [title, content] of a mail in the player's language.
    static std::array<std::string, 2> BackLanguageInfo(const NotiveInfo& info);
    // 1 to 4 by days since the first play; paying players and the first week are 1.
    int GetUserGroup() const;
    static std::string GetRandomName();
    // Degrees between two points in whole degrees (see the tests for the quadrants).
    static float GetAngle(engine::Vec3 pos1, engine::Vec3 pos2);
    // floor(atan(x) in degrees), in single precision.
    static float AngleRadianChange(float x);

    // The player's record of a character; a missing one is added (skin 0 owned) and saved.
    static CharacterData& GetCharacterData(CharacterType type);
    static std::string BackSkinName(CharacterType type);
    // Selects an owned skin (no record: nothing); grants a skin, making a missing record first.
    static void SetCharaerData(CharacterType type, int value);
    static void SaveCharaerData(CharacterType type, int value);

    // A build item's record, made with skin 0 and the row's free skins when missing (no save).
    BuildData& GetBuildItemData(int itemId) const;
    void SetBuildItemData(int itemId) const;
    // Selects an owned skin (0 while the item's mission is ahead).
    static void SaveBuildItemData(int itemId, int index);
    // Grants and selects a skin (0 while the item's mission is ahead), making a missing record first.
    static void SaveSkinBuildItemData(int itemId, int index);
    // Puts the skin on from the setup pose and steps once, so it shows this frame.
    static void RefreshSkeletonAttachments(engine::SkeletonAnimation* graphic, const std::string& skinName);

    // AES-256-ECB with PKCS#7 padding, Base64 text. The key is the "cipher_key" setting (32
    // characters); without it both give an empty text.
    static std::string EncryptString(std::string_view toE);
    static std::string DecryptString(std::string_view toD);

    // One index chosen with probability weight / sum (a negative weight counts as 0); -1 when
    // every weight is 0 or there is none.
    static int WeightCalculation(std::span<const int> weights);
    static int WeightCalculation(const std::vector<int>& weights);

    // Board items. The record of a brand-new item of a row (Index -1). A new automatic
    // producer's Time is a span of PieceAutoTime seconds, not a clock time.
    PieceData PieceDataOutputAndStatus(const MergeItemInfoExcelItem& item) const;
    // Records that a level of a chain was found; a chain's level is never lowered.
    void UpdatePieceTypeData(PieceType type, int level) const;
    // Records the claim of a level's atlas reward, once.
    static void UpdatePieceTypeDataReward(PieceType type, int level);
    // An atlas group's (levels shown, rewards claimed, levels found).
    static std::array<int, 3> PieceReward(const PieceTypeItemsConfigs& info);
    // Refreshes the atlas reminder dots; the atlas installs it.
    std::function<void()> AtlasTips;

private:
    UtilTools();
    int DeviceClockMinusOffset() const;
    std::optional<std::string> IconOf(const CommodityItem& info) const;
};

}  // namespace game
