/*
 * Holds the shared helpers for rewards, icons, versions, random picks, text encryption and the
 * player's records. The record helpers find an entry in PlayerDataManager::playerData() and edit
 * it in place; only GetCharacterData saves, so other changes wait for a save made elsewhere.
 * Lookups and callbacks come in through slots such as Now, MergeItemInfo, MissionInfo and
 * AtlasTips, each tested before it is called, so an unfilled slot gives a default result. Icons
 * run from SetSprite through IconOf to a built name, a fixed icon or the atlas bundle.
 */
#include "core/UtilTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <map>
#include <sstream>
#include <utility>

#include "core/AssetBundleMgr.h"
#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/ConfigMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PieceTypeConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/RewardDispatcher.h"
#include "core/data/PieceData.h"
#include "core/data/PieceFunctionType.h"
#include "core/StringCipher.h"
#include "core/data/BuildData.h"
#include "core/data/TaskData.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Md5.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace game {
namespace {

// The one place the cipher key is read from.
constexpr const char* kCipherKeySetting = "cipher_key";

// The setting is read on each call, so a changed key takes effect at once. Its length, counted in
// bytes, must match exactly; otherwise there is no key and a warning is logged.
std::optional<std::string> CipherKey() {
    std::string key = engine::Prefs::GetString(kCipherKeySetting);
    if (key.size() == StringCipher::kKeySize) return key;
    engine::Log::Warning("UtilTools: the cipher key setting is missing or not ", StringCipher::kKeySize,
                         " characters");
    return std::nullopt;
}

// A local static is built on first use, so AddRewardIcon finds the map ready however early it is
// called.
std::map<CommodityType, std::string>& AddedIcons() {
    static std::map<CommodityType, std::string> icons;
    return icons;
}

// Sprites of the kinds whose icon does not depend on the item.
std::optional<std::string> FixedIcon(CommodityType type) {
    // Added icons are looked up first, so one added for a kind listed below replaces the built-in
    // sprite. Kinds that IconOf handles in its own cases never get here, and adding an icon for
    // them has no effect.
    if (const auto added = AddedIcons().find(type); added != AddedIcons().end()) return added->second;
    switch (type) {
        case CommodityType::Energy: return "icon/energy";
        case CommodityType::Diamond: return "icon/diamond";
        case CommodityType::Gold: return "icon/gold";
        case CommodityType::Magnifier: return "icon/magnifier_icon";
        case CommodityType::Snowball: return "icon/snowball_icon";
        case CommodityType::Sieve: return "icon/sieve_icon";
        case CommodityType::Hammer: return "icon/hammer_icon";
        case CommodityType::Scissors: return "icon/scissors_icon";
        case CommodityType::Ball: return "icon/ball_icon";
        case CommodityType::Shovel: return "icon/shovel_icon";
        default: return std::nullopt;
    }
}

using CipherStep = std::optional<std::string> (*)(std::string_view, std::string_view);

// An empty text comes back for a missing key and for a failed step alike; the log tells them
// apart. `failure` opens with the public method's name, which completes the "UtilTools." prefix.
std::string RunCipher(std::string_view text, CipherStep step, const char* failure) {
    const auto key = CipherKey();
    if (!key) return {};
    auto result = step(text, *key);
    if (!result) engine::Log::Warning("UtilTools.", failure);
    return result.value_or("");
}

// The pieces are views into `text`, which must outlive them. There is one more piece than there
// are dots, empty ones included: "1..2" gives "1", "" and "2".
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        pieces.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

int64_t VersionPiece(std::string_view piece) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "12b"
    // parses as 12 but leaves the b, and counts as 0. An empty piece, or a number beyond 64 bits,
    // fails through ec.
    if (ec != std::errc{} || end != piece.data() + piece.size()) {
        engine::Log::Warning("CompareVersion: \"", piece, "\" is not a whole number, read as 0");
        return 0;
    }
    return value;
}

// A dispatcher is built for each payment from the routes as they stand then, so a route filled in
// later applies from the next reward on.
void PayReward(const RewardRoutes& routes, RewardDispatcher::Variant variant, engine::Vec3 position,
               const CommodityItem& info, int index) {
    RewardDispatcher(routes).Pay(variant, position, info, index);
}

}  // namespace

UtilTools& UtilTools::getInstance() {
    static UtilTools instance;
    return instance;
}

UtilTools::UtilTools() { UseDeviceClock(); }

void UtilTools::UseDeviceClock() {
    // The offset is read when the clock is asked, not here, so a later SetOffSetSeverLocalTime
    // still counts. Capturing `this` relies on the class not being copyable.
    Now = [this] { return DeviceClockMinusOffset(); };
}

int UtilTools::DeviceClockMinusOffset() const {
    const double now = std::nearbyint(engine::Time::UnixNow());
    // Written as a negated range test so that NaN, which fails both comparisons, is caught too;
    // converting such a value to an integer would be undefined.
    if (!(now >= std::numeric_limits<int>::min() && now <= std::numeric_limits<int>::max())) {
        engine::Log::Error("UtilTools: the device clock reads ", now, ", out of range");
        return 0;
    }
    return static_cast<int>(static_cast<int64_t>(now) - OffSetSeverLocalTime);
}

bool UtilTools::LoginUserIdExit() const {
    const auto& login = PlayerDataManager::playerData().UserLoginSave;
    return login && !login->userid.empty();
}

std::string UtilTools::TimeCountDown(int time) {
    if (time < 1) return "0s";
    // These are running totals, and the next line takes the larger units out of them. For 93784: m
    // = 1563, h = 26, d = 1, leaving 2 hours, 3 minutes and 4 seconds, shown as "1d 2h".
    const int m = time / 60, h = m / 60, d = h / 24;
    const int hours = h - 24 * d, minutes = m - 60 * h, seconds = time - 60 * m;
    if (d > 0) return std::to_string(d) + "d " + std::to_string(hours) + "h";
    if (hours > 0) return std::to_string(hours) + "h" + std::to_string(minutes) + "m";
    // Zero seconds are left out here, while the hour form above keeps its zero minutes.
    if (minutes > 0) return std::to_string(minutes) + "m" + (seconds > 0 ? std::to_string(seconds) + "s" : "");
    return std::to_string(seconds) + "s";
}

std::string UtilTools::TimeToData(int time, bool data) {
    const engine::DateTime d = ExtendTools::GetDateTime(time);
    std::ostringstream out;
    // setw holds for the next value only and is repeated for each field; setfill stays in force
    // for the whole stream.
    out << std::setfill('0') << std::setw(4) << d.year << '/' << std::setw(2) << d.month << '/' << std::setw(2)
        << d.day;
    if (data)
        out << ' ' << std::setw(2) << d.hour << ':' << std::setw(2) << d.minute << ':' << std::setw(2) << d.second;
    return out.str();
}

bool UtilTools::CompareVersion(std::string_view first, std::string_view second) {
    // An empty version ranks below any other, and two empty ones count as equal.
    if (first.empty()) return second.empty();
    if (second.empty()) return true;
    const auto a = SplitDots(first), b = SplitDots(second);
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Comparing numbers rather than text puts "1.10" above "1.9". The first differing piece
        // decides, and later ones are not read.
        const int64_t x = VersionPiece(a[i]), y = VersionPiece(b[i]);
        if (x != y) return x > y;
    }
    // With all shared pieces equal, the version with more pieces ranks higher: "1.2.0" is at least
    // "1.2", but "1.2" is not at least "1.2.0".
    return a.size() >= b.size();
}

std::string UtilTools::Md5Sum(std::string_view input) { return engine::Md5::Hex(input); }

bool UtilTools::IntersectRect(engine::Vec3 p1, engine::Vec3 p2, engine::Vec2 size1, engine::Vec2 size2) {
    const auto overlaps = [](float c1, float c2, float s1, float s2) {
        // On one axis, the smaller of the upper edges must reach the larger of the lower edges.
        // Centres 0 and 3 with sizes 4 and 2 give min(2, 4) = 2 and max(-2, 2) = 2, so they touch
        // and overlap.
        return std::min(c1 + s1 / 2, c2 + s2 / 2) >= std::max(c1 - s1 / 2, c2 - s2 / 2);
    };
    return overlaps(p1.x, p2.x, size1.x, size2.x) && overlaps(p1.y, p2.y, size1.y, size2.y);
}

void UtilTools::GetReward(engine::Vec3 position, const CommodityItem& info, int index) const {
    PayReward(rewardRoutes, RewardDispatcher::Variant::Reward, position, info, index);
}

void UtilTools::GetRewardCurrency(engine::Vec3 position, const CommodityItem& info, int index) const {
    PayReward(rewardRoutes, RewardDispatcher::Variant::Currency, position, info, index);
}

void UtilTools::GetRewardNoAnimation(const CommodityItem& info) const {
    PayReward(rewardRoutes, RewardDispatcher::Variant::NoAnimation, {}, info, 0);
}

void UtilTools::GetRewardAnimation(engine::Vec3 position, const CommodityItem& info, int index) const {
    PayReward(rewardRoutes, RewardDispatcher::Variant::Animation, position, info, index);
}

void UtilTools::GetRewardList(const std::vector<CommodityItem>& list) const {
    for (const CommodityItem& info : list) GetRewardNoAnimation(info);
}

void UtilTools::AddTaskItem(int id) { AddTaskItem(RecordOf(PlayerDataManager::playerData().TaskData), id); }

// Works on the record it is handed, without reading the player data. Ids are appended unchecked,
// so adding the same order twice lists it twice.
void UtilTools::AddTaskItem(TaskData& task, int id) {
    task.List.push_back(id);
    if (id < 100000) task.Complete.push_back(id);
}

void UtilTools::AddChest(int itemId) const {
    PlayerDataManager::playerData().ChestData.push_back(itemId);
    // Called after the item is stored, so a route that reads ChestData already finds it there.
    if (rewardRoutes.ChestIconInit) rewardRoutes.ChestIconInit();
}

// An empty result means the image should keep its sprite. For Build, Character and Card the count
// is part of the name, not an amount: Build 12 with count 3 gives "icon/12_3".
std::optional<std::string> UtilTools::IconOf(const CommodityItem& info) const {
    const std::string id = std::to_string(info.ItemId), count = std::to_string(info.Count);
    switch (info.Type) {
        case CommodityType::Piece: {
            const MergeItemInfoExcelItem* row = MergeItemInfo ? MergeItemInfo(info.ItemId) : nullptr;
            if (row) return row->Icon;
            engine::Log::Warning("UtilTools.SetSprite: no merge item row for ", info.ItemId);
            return std::nullopt;
        }
        case CommodityType::Build: return "icon/" + id + "_" + count;
        case CommodityType::Camera: return "icon/camera_icon_" + id;
        case CommodityType::Character: return "icon/role_" + id + "_" + count;
        case CommodityType::Avatar: return "icon/head_icon_" + id;
        case CommodityType::Frame: return "icon/frame_icon_" + id;
        // Of the names built here, only this one is checked against the atlas bundle, which may be
        // loaded on the way.
        case CommodityType::Card: return SpriteInit(id + "_" + count);
        default: return FixedIcon(info.Type);
    }
}

void UtilTools::AddRewardIcon(CommodityType type, std::string sprite) { AddedIcons()[type] = std::move(sprite); }

void UtilTools::SetSprite(engine::Image* icon, const CommodityItem& info) const {
    if (!icon) return;
    if (auto sprite = IconOf(info)) icon->SetSprite(std::move(*sprite));
    // Runs even when no icon was found, so the image then takes the native size of the sprite it
    // already shows.
    icon->SetNativeSize();
}

std::optional<std::string> UtilTools::SpriteInit(const std::string& name) {
    AssetBundleMgr& bundles = AssetBundleMgr::getInstance();
    std::shared_ptr<engine::AssetBundle> atlas = bundles.GetAssestBundle(AssetBundleType::Atlas);
    if (!atlas) {
        atlas = AssetBundleMgr::LoadFile(AssetBundleType::Atlas);
        if (!atlas) {
            engine::Log::Warning("UtilTools.SpriteInit: the atlas bundle cannot be loaded; ", name, " keeps the image's sprite");
            return std::nullopt;
        }
        // Only a successful load is stored; later calls reuse it, while a failed load is tried
        // again on the next call.
        bundles.SetAssetBundle(AssetBundleType::Atlas, atlas);
    }
    if (!atlas->Contains(name)) {
        engine::Log::Warning("UtilTools.SpriteInit: the atlas bundle has no sprite ", name);
        return std::nullopt;
    }
    return name;
}

engine::Vec3 UtilTools::BackIconAutoSize(engine::Vec2 now, engine::Vec2 target) {
    // The negated test turns away zero, negative and NaN sizes before the divisions below; the
    // icon then stays at full scale.
    if (!(now.x > 0 && now.y > 0)) {
        engine::Log::Warning("BackIconAutoSize: icon size ", now.x, " x ", now.y, " is not positive");
        return engine::Vec3::One();
    }
    // The tighter axis decides: 200 x 100 into 100 x 100 gives min(0.5, 1) = 0.5. A 50 x 50 icon
    // would give 2 and is held at 1, so small icons are not enlarged.
    const float s = std::clamp(std::min(target.x / now.x, target.y / now.y), 0.0f, 1.0f);
    return {s, s, s};
}

void UtilTools::SetAdaptIconSize(engine::Image* icon, engine::Vec2 target) {
    if (!icon || !icon->node()) return;
    icon->node()->SetLocalScale(BackIconAutoSize(icon->node()->size(), target));
}

void UtilTools::SetText(engine::Text* text, const CommodityItem& info, const std::string& supplement) {
    if (!text || !text->node()) return;
    const bool namesAThing = info.Type == CommodityType::Build || info.Type == CommodityType::Camera ||
                             info.Type == CommodityType::Character || info.Type == CommodityType::Card;
    // This only decides visibility; the string is set below even while the node is hidden.
    text->node()->SetActive(info.Count > 1 && !namesAThing);
    text->SetText(supplement + std::to_string(info.Count));
}

std::array<std::string, 2> UtilTools::BackLanguageInfo(const NotiveInfo& info) {
    switch (PlayerDataManager::playerData().LanguageType) {
        case LanguageType::Chinese: return {info.chinese_title, info.chinese_content};
        case LanguageType::French: return {info.french_title, info.french_content};
        case LanguageType::German: return {info.german_title, info.german_content};
        case LanguageType::Japanese: return {info.japanese_title, info.japanese_content};
        case LanguageType::Italian: return {info.italian_title, info.italian_content};
        case LanguageType::Portuguese: return {info.portuguese_title, info.portuguese_content};
        case LanguageType::Chinesetraditional: return {info.zh_hant_title, info.zh_hant_content};
        case LanguageType::Korean: return {info.korean_title, info.korean_content};
        case LanguageType::Spanish: return {info.spanish_title, info.spanish_content};
        case LanguageType::Russian: return {info.russian_title, info.russian_content};
        // Any language not listed gets the untranslated pair. A listed language whose fields are
        // empty returns them empty, with no fallback to this pair.
        default: return {info.title, info.content};
    }
}

int UtilTools::GetUserGroup() const {
    const PlayerData& player = PlayerDataManager::playerData();
    // Whole days, rounded down: one second short of seven days is 6 and still group 1. The
    // subtraction is done in 64 bits so it cannot overflow an int.
    const int64_t days = (int64_t{Now ? Now() : DeviceClockMinusOffset()} - player.PlayGameTime) / 86400;
    if (days < 7 || player.IsPaidPlayers) return 1;
    if (days < 15) return 2;
    if (days < 30) return 3;
    return 4;
}

std::string UtilTools::GetRandomName() {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The letter pick below relies on Range leaving out its upper bound, as an index of
    // kLetters.size() would be past the end. By the same rule names have 6 to 9 letters.
    const int length = engine::Random::Range(6, 10);
    std::string name;
    for (int i = 0; i < length; ++i)
        name += kLetters[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kLetters.size())))];
    return name;
}

float UtilTools::GetAngle(engine::Vec3 pos1, engine::Vec3 pos2) {
    const float dx = pos1.x - pos2.x, dy = pos1.y - pos2.y;
    // The two axis cases are settled before any division, so neither quotient below can have a
    // zero divisor. Two equal points give 0.
    if (dx == 0) return dy >= 0 ? 0.0f : 180.0f;
    if (dy == 0) return dx > 0 ? 90.0f : -90.0f;
    const float sign = dx > 0 ? -1.0f : 1.0f;
    if (dy < 0) return sign * (AngleRadianChange(std::fabs(dy) / std::fabs(dx)) + 90);
    return sign * AngleRadianChange(std::fabs(dx) / std::fabs(dy));
}

float UtilTools::AngleRadianChange(float x) { return std::floor(std::atan(x) * 180.0f / 3.1415927f); }

// The reference points into the player's list, so do not keep it across a call that may add
// another character.
CharacterData& UtilTools::GetCharacterData(CharacterType type) {
    auto& list = PlayerDataManager::playerData().CharacterDataList;
    const auto it = std::find_if(list.begin(), list.end(), [type](const CharacterData& c) { return c.Type == type; });
    if (it != list.end()) return *it;
    list.push_back({type, 0, {0}});
    PlayerDataManager::Save();
    return list.back();
}

namespace {

// Unlike GetCharacterData, this neither adds a record nor saves; null means the player has none.
// The pointer is into the list and should not outlive a change to it.
CharacterData* FindCharacter(CharacterType type) {
    auto& list = PlayerDataManager::playerData().CharacterDataList;
    const auto it = std::find_if(list.begin(), list.end(), [type](const CharacterData& c) { return c.Type == type; });
    return it == list.end() ? nullptr : &*it;
}

BuildData* FindBuild(int itemId) {
    auto& list = PlayerDataManager::playerData().BuildList;
    const auto it = std::find_if(list.begin(), list.end(), [itemId](const BuildData& b) { return b.ItemId == itemId; });
    return it == list.end() ? nullptr : &*it;
}

bool Owns(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A mission item shows skin 0 until its mission is reached.
int SkinShown(int itemId, int index) {
    // An item whose id equals MissionId counts as reached. With MissionId 1200, item 1200 keeps
    // its index and item 1201 gets 0, while ids from 8000 up keep theirs whatever the mission.
    const int missionId = RecordOf(PlayerDataManager::playerData().MissionData).MissionId;
    return missionId < itemId && itemId < 8000 ? 0 : index;
}

// The row's skins that come free with the item (SkinGet 1).
std::vector<int> FreeSkins(const MissionInfoExcelItem* row) {
    std::vector<int> free;
    if (!row) return free;
    // The two lists run in parallel, and the shorter one ends the walk. Skin {1, 2, 3} with
    // SkinGet {1, 0, 1} gives {1, 3}.
    for (size_t i = 0; i < row->Skin.size() && i < row->SkinGet.size(); ++i)
        if (row->SkinGet[i] == 1) free.push_back(row->Skin[i]);
    return free;
}

}  // namespace

void UtilTools::SetCharaerData(CharacterType type, int value) {
    if (CharacterData* c = FindCharacter(type); c && Owns(c->GetList, value)) c->UseId = value;
}

// A granted skin must not be lost for want of a record, so one is made first.
void UtilTools::SaveCharaerData(CharacterType type, int value) {
    CharacterData& c = GetCharacterData(type);
    if (!Owns(c.GetList, value)) c.GetList.push_back(value);
}

// Though const, this may add to the player's BuildList, and the reference points into that list.
// With MissionInfo unset or no row for the item, the new record owns skin 0 alone.
BuildData& UtilTools::GetBuildItemData(int itemId) const {
    if (BuildData* b = FindBuild(itemId)) return *b;
    BuildData data{itemId, 0, {0}};
    for (int skin : FreeSkins(MissionInfo ? MissionInfo(itemId) : nullptr)) data.GetList.push_back(skin);
    auto& list = PlayerDataManager::playerData().BuildList;
    list.push_back(std::move(data));
    return list.back();
}

// Tops up an existing record with the free skins it lacks, so calling it again adds nothing. A
// missing record is not made here; GetBuildItemData grants the same skins when it creates one.
void UtilTools::SetBuildItemData(int itemId) const {
    BuildData* b = FindBuild(itemId);
    if (!b) return;
    for (int skin : FreeSkins(MissionInfo ? MissionInfo(itemId) : nullptr))
        if (!Owns(b->GetList, skin)) b->GetList.push_back(skin);
}

void UtilTools::SaveBuildItemData(int itemId, int index) {
    // Ownership is checked for the skin asked for, but SkinShown may store 0 instead. The request
    // is not remembered, so the skin has to be selected again once the mission is reached.
    if (BuildData* b = FindBuild(itemId); b && Owns(b->GetList, index)) b->UseId = SkinShown(itemId, index);
}

void UtilTools::SaveSkinBuildItemData(int itemId, int index) {
    // A static method has no MissionInfo of its own, so the record is made through the instance.
    BuildData& b = getInstance().GetBuildItemData(itemId);
    if (!Owns(b.GetList, index)) b.GetList.push_back(index);
    b.UseId = SkinShown(itemId, index);
}

// Asking for the name is enough to add and save a record when the character has none. UseId 0
// gives "default1" and UseId 3 gives "new3".
std::string UtilTools::BackSkinName(CharacterType type) {
    const int useId = GetCharacterData(type).UseId;
    return useId == 0 ? "default1" : "new" + std::to_string(useId);
}

void UtilTools::RefreshSkeletonAttachments(engine::SkeletonAnimation* graphic, const std::string& skinName) {
    if (!graphic) return;
    graphic->SetInitialSkinName(skinName);
    graphic->Initialize();
    graphic->Advance(0);
}

std::string UtilTools::EncryptString(std::string_view toE) {
    return RunCipher(toE, StringCipher::Encrypt, "EncryptString: the cipher failed");
}

std::string UtilTools::DecryptString(std::string_view toD) {
    return RunCipher(toD, StringCipher::Decrypt, "DecryptString: the text is not a ciphertext of this key");
}

int UtilTools::WeightCalculation(std::span<const int> weights) {
    int64_t sum = 0;
    // Summed in 64 bits so that large weights can be detected below instead of overflowing an int.
    for (const int w : weights) sum += std::max(w, 0);
    if (sum > std::numeric_limits<int>::max()) {
        engine::Log::Error("WeightCalculation: the weights add up to ", sum, ", beyond an int");
        return -1;
    }
    const int r = engine::Random::Range(0, static_cast<int>(sum));
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        // The index whose running total first passes r wins. Weights {2, 0, 3} give totals 2, 2
        // and 5: r of 0 or 1 picks index 0, and 2 to 4 picks index 2. A zero weight does not raise
        // the total, so it is never picked.
        if (r < running) return static_cast<int>(i);
    }
    return -1;
}

// The explicit span is needed: passing the vector itself would select this overload again and
// recurse without end.
int UtilTools::WeightCalculation(const std::vector<int>& weights) { return WeightCalculation(std::span<const int>(weights)); }

// --- board items

PieceData UtilTools::PieceDataOutputAndStatus(const MergeItemInfoExcelItem& item) const {
    PieceData data;
    data.ItemId = item.Id;
    const auto& spawn = item.SpawnNum;
    switch (static_cast<PieceFunctionType>(item.ItemCate)) {
        case PieceFunctionType::Box:
            // A row without spawn numbers leaves the status and count at PieceData's defaults.
            if (spawn.empty()) break;
            data.Status = item.CD.empty() ? PieceState::Normal : PieceState::Unlock;
            data.Count = spawn[0];
            break;
        case PieceFunctionType::AutoTool:
            if (spawn.empty()) break;
            data.Status = PieceState::Burial;
            data.Time = ConfigMgr::PieceAutoTime;
            data.Count = spawn[0];
            break;
        case PieceFunctionType::Tool:
            // The second number is preferred, then the first, then 0: {3, 8} gives 8 and {3} gives
            // 3.
            data.Count = spawn.size() >= 2 ? spawn[1] : spawn.empty() ? 0 : spawn[0];
            data.OutputTime = Now ? Now() : 0;
            break;
        default:
            break;
    }
    return data;
}

void UtilTools::UpdatePieceTypeData(PieceType type, int level) const {
    auto& found = PlayerDataManager::playerData().PieceTypeData;
    const auto it = std::find_if(found.begin(), found.end(), [type](const auto& r) { return r.Type == type; });
    if (it == found.end()) found.push_back({type, level, {}});
    else if (level < it->Level) return;
    else it->Level = level;
    // Reached for a new chain and for an equal or higher level; a lower level has returned above
    // without a refresh.
    if (AtlasTips) AtlasTips();
}

void UtilTools::UpdatePieceTypeDataReward(PieceType type, int level) {
    auto& found = PlayerDataManager::playerData().PieceTypeData;
    const auto it = std::find_if(found.begin(), found.end(), [type](const auto& r) { return r.Type == type; });
    // A claim for a chain with no record is dropped, so UpdatePieceTypeData has to have recorded
    // the chain first.
    if (it == found.end()) return;
    if (std::find(it->List.begin(), it->List.end(), level) == it->List.end()) it->List.push_back(level);
}

// A chain without a record still adds its length to the first sum. Chains of length 8 and 10, with
// only the first found at level 5 and two rewards claimed, give {18, 2, 5}.
std::array<int, 3> UtilTools::PieceReward(const PieceTypeItemsConfigs& info) {
    const auto& found = PlayerDataManager::playerData().PieceTypeData;
    std::array<int, 3> sums{};
    for (const PieceTypeDescConfigs& chain : info.List) {
        sums[0] += chain.Length;
        const auto it =
            std::find_if(found.begin(), found.end(), [&chain](const auto& r) { return r.Type == chain.Type; });
        if (it == found.end()) continue;
        sums[1] += static_cast<int>(it->List.size());
        sums[2] += it->Level;
    }
    return sums;
}

}  // namespace game
