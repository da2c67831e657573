/*
 * Draws one track row and pays its rewards. Init stores the row's index, data and the player's
 * level, then derives buttons, lock and fading from the claim lists that Record supplies, with
 * TrackInit drawing each side. A tap runs Claim, which adds the key to the list, pays, saves,
 * calls Init again to redraw and lastly notifies claimed. ReachAnimation and FlowerAnimation
 * change a row that Init has already set up, and pooled effects go back through ReturnEffects.
 */
#include "store/season/FeierPassItem.h"

#include <algorithm>
#include <string>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kClaimRow = 53;
constexpr float kClaimedAlpha = 0.6f;
constexpr float kEffectSeconds = 2;
constexpr engine::Vec2 kIconSize{100, 100};
constexpr engine::Vec3 kNormalEffect{-156, 22, 0};
constexpr engine::Vec3 kVipEffect{158, 22, 0};
constexpr const char* kOwner = "FeierPassItem";

PoolMgr* Pool() {
    return engine::FindInWorld<PoolMgr>();
}

// Where the rewards lie on a track, by how many there are.
std::vector<engine::Vec3> IconPlaces(size_t n) {
    // More than three rewards still get three places, so TrackInit draws the first three.
    if (n >= 3) return {{4, 23, 0}, {-35, -2, 0}, {38, -4, 0}};
    if (n == 2) return {{-32, 5, 0}, {34, 4, 0}};
    return {{0, 0, 0}};
}

}  // namespace

const PartTable<FeierPassItem>& FeierPassItem::Parts() {
    using P = FeierPassItem;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        kOwner, {ComponentPart<Text>("LevelText", &P::LevelText, PartKind::Text),
                 NodePart("Normal/NormalBtn", &P::NormalBtn),
                 ComponentPart<Text>("Normal/NormalBtn/NormalBtnText", &P::NormalBtnText, PartKind::Text),
                 NodePart("Normal/NormalIcon", &P::NormalIcon),
                 ComponentPart<Image>("Normal/NormalBg", &P::NormalBg, PartKind::Image),
                 ComponentPart<Text>("Normal/Text1", &P::Text1, PartKind::Text),
                 NodePart("Vip/VipBtn", &P::VipBtn),
                 ComponentPart<Text>("Vip/VipBtn/VipBtnText", &P::VipBtnText, PartKind::Text),
                 NodePart("Vip/VipIcon", &P::VipIcon), NodePart("Vip/VipLock", &P::VipLock),
                 ComponentPart<Image>("Vip/VipBg", &P::VipBg, PartKind::Image),
                 ComponentPart<Text>("Vip/Text2", &P::Text2, PartKind::Text),
                 ComponentPart<Image>("Flower", &P::Flower, PartKind::Image), NodePart("EffectParent", &P::EffectParent),
                 PathPart<P>("Normal/NormalRewardIcon0", PartKind::Image), PathPart<P>("Normal/NormalRewardIcon1", PartKind::Image),
                 PathPart<P>("Normal/NormalRewardIcon2", PartKind::Image), PathPart<P>("Vip/VipRewardIcon0", PartKind::Image),
                 PathPart<P>("Vip/VipRewardIcon1", PartKind::Image), PathPart<P>("Vip/VipRewardIcon2", PartKind::Image),
                 ButtonPart("Normal/NormalBtn", &P::OnClickedNormalBtn), ButtonPart("Vip/VipBtn", &P::OnClickedVipBtn)});
    return table;
}

void FeierPassItem::Awake() {
    // Init calls Awake too, so a row already bound on this node returns here, and only a different
    // node binds again.
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
    for (int i = 0; i < kIcons; ++i) {
        const std::string n = std::to_string(i);
        NormalRewardIcon[static_cast<size_t>(i)] = NodeLookup::At<engine::Image>(*node(), "Normal/NormalRewardIcon" + n, kOwner);
        VipRewardIcon[static_cast<size_t>(i)] = NodeLookup::At<engine::Image>(*node(), "Vip/VipRewardIcon" + n, kOwner);
    }
    Ani = node()->GetComponent<engine::ClipPlayer>();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const std::string claim = mgr ? mgr->LanguageText(kClaimRow) : std::string();
    NodeLookup::Write(NormalBtnText, claim);
    NodeLookup::Write(VipBtnText, claim);
}

void FeierPassItem::Init(int index, const FeierPassItemConfigs& data, int level) {
    Awake();
    Index = index;
    Data = data;
    Level = level;
    NodeLookup::Write(LevelText, index + 1);
    // A reused row may still be animating: its tweens are ended and its effects returned before
    // the new state is drawn.
    engine::Tweens::Kill(node());
    ReturnEffects();
    const Claims pass = Record();
    // Both count from 0, so level 2 reaches rows 0 to 2 and the default -1 reaches none.
    const bool reached = Level >= Index;
    const bool normalClaimed = ExtendTools::Contains(*pass.Normal, Index);
    // With a VipKey of 100, row 4 looks for 104, apart from the 4 of its free reward; with 0 the
    // plain index is used.
    const bool vipClaimed = ExtendTools::Contains(*pass.Vip, Index + pass.VipKey);
    NodeLookup::Show(NormalBtn, reached && !normalClaimed);
    NodeLookup::Show(NormalIcon, reached && normalClaimed);
    TrackInit({NormalBtn, NormalIcon, NormalBg, NormalRewardIcon, Text1}, Data.Normal, normalClaimed);
    // Unlike the free side, the button and the claimed mark need IsVip as well; without it the
    // lock shows whatever the level.
    NodeLookup::Show(VipBtn, reached && !vipClaimed && pass.IsVip);
    NodeLookup::Show(VipIcon, reached && vipClaimed && pass.IsVip);
    NodeLookup::Show(VipLock, !pass.IsVip);
    TrackInit({VipBtn, VipIcon, VipBg, VipRewardIcon, Text2}, Data.Vip, vipClaimed);
    if (Ani) Ani->Play("FeierPassItemInit");
}

// Claimed rewards and their background fade to 0.6 alpha. Icons without a reward or a place are
// hidden, so two rewards leave the third icon off.
void FeierPassItem::TrackInit(const Track& track, const std::vector<CommodityItem>& list, bool claimed) const {
    const engine::Color tint{1, 1, 1, claimed ? kClaimedAlpha : 1.0f};
    if (track.bg) track.bg->SetColor(tint);
    const std::vector<engine::Vec3> places = IconPlaces(list.size());
    for (size_t i = 0; i < track.icons.size(); ++i) {
        engine::Image* icon = track.icons[i];
        if (!icon) continue;
        const bool shown = i < list.size() && i < places.size();
        icon->node()->SetActive(shown);
        if (!shown) continue;
        icon->node()->SetLocalPosition(places[i]);
        UtilTools::getInstance().SetSprite(icon, list[i]);
        UtilTools::SetAdaptIconSize(icon, kIconSize);
        icon->SetColor(tint);
    }
    // The number is shown just for a lone reward with a count above 1 that is not of type Build;
    // with several rewards no count appears.
    const bool single = list.size() == 1 && list[0].Count > 1 && list[0].Type != CommodityType::Build;
    NodeLookup::Show(track.count ? track.count->node() : nullptr, single);
    if (single) NodeLookup::Write(track.count, list[0].Count);
}

// Buttons can only be hidden here: one that Init left hidden stays so even when reached is true,
// so Init must come first.
void FeierPassItem::ReachAnimation(bool reached) {
    if (Flower) Flower->SetColor({1, 1, 1, reached ? 1.0f : 0.4f});
    NodeLookup::Show(NormalBtn, reached && NodeLookup::IsShown(NormalBtn));
    NodeLookup::Show(VipBtn, reached && NodeLookup::IsShown(VipBtn));
}

void FeierPassItem::FlowerAnimation() {
    PoolMgr* pool = Pool();
    for (const engine::Vec3 at : {kNormalEffect, kVipEffect}) {
        engine::Node* effect = pool && EffectParent ? pool->GetPool(ConfigMgr::FeierItemEffect) : nullptr;
        if (!effect) break;
        effect->SetParent(EffectParent, false);
        effect->SetActive(true);
        effect->SetLocalPosition(at);
        effect->SetLocalScale({1, 1, 1});
    }
    ExtendTools::SetTimeOut(this, [this] { ReturnEffects(); }, kEffectSeconds);
    // Level is not looked at here, so this is to be played only for a row the player has reached.
    const Claims pass = Record();
    NodeLookup::Show(VipBtn, !ExtendTools::Contains(*pass.Vip, Index + pass.VipKey) && pass.IsVip);
    NodeLookup::Show(NormalBtn, !ExtendTools::Contains(*pass.Normal, Index));
    if (Flower) Flower->SetColor({1, 1, 1, 1});
    if (Ani) Ani->Play("FeierPassItem");
}

void FeierPassItem::ReturnEffects() const {
    PoolMgr* pool = EffectParent ? Pool() : nullptr;
    if (!pool) return;
    // The children are copied first, because handing one to the pool may alter the list being
    // walked.
    std::vector<engine::Node*> effects;
    for (const auto& child : EffectParent->children()) effects.push_back(child.get());
    for (engine::Node* effect : effects) pool->PutPool(ConfigMgr::FeierItemEffect, effect);
}

// A record from the claims function counts only with both lists present; else the season pass's
// own are used, with VipKey 0. The pointers lead into the live record, so Claim's push_back
// changes it directly.
FeierPassItem::Claims FeierPassItem::Record() const {
    if (claims) {
        const Claims given = claims();
        if (given.Normal && given.Vip) return given;
    }
    FeierPassData& pass = RecordOf(Player().FeierPassData);
    return {&pass.Normal, &pass.Vip, pass.IsVip};
}

void FeierPassItem::OnClickedNormalBtn() { Claim(false); }

void FeierPassItem::OnClickedVipBtn() { Claim(true); }

// The claim is recorded with its payment and saved at once, so a second tap or a quit cannot
// pay it twice or lose it.
void FeierPassItem::Claim(bool vip) {
    const Claims pass = Record();
    std::vector<int>& claims = vip ? *pass.Vip : *pass.Normal;
    const int key = vip ? Index + pass.VipKey : Index;
    // Refuses a row above the level, a key already claimed or a paid reward without IsVip: row 3
    // at level 2 stops here.
    if (Level < Index || ExtendTools::Contains(claims, key) || (vip && !pass.IsVip)) return;
    claims.push_back(key);
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const std::vector<CommodityItem>& list = vip ? Data.Vip : Data.Normal;
    const Icons& icons = vip ? VipRewardIcon : NormalRewardIcon;
    for (size_t j = 0; j < list.size(); ++j) {
        // There are three icons, so a fourth reward is still paid but starts from the origin.
        const engine::Image* icon = j < icons.size() ? icons[j] : nullptr;
        const engine::Vec3 from = mgr && icon ? mgr->PrefabSpacePosition(icon->node()) : engine::Vec3{};
        UtilTools::getInstance().GetReward(from, list[j], static_cast<int>(j));
    }
    PlayerDataManager::Save();
    // Data is assigned to itself here, which leaves it unchanged; Init rereads the lists and so
    // shows the new claim.
    Init(Index, Data, Level);
    // Runs last, so the listener finds the claim saved and the row redrawn.
    if (claimed) claimed();
}

}  // namespace game
