/*
 * Celebrates a gained level, shows its rewards and decides what opens next. Init takes one level
 * from the HUD, lays the rewards and hides the figure and the number until Celebrate brings them
 * in. Closing sends the icons flying, hides the panel and calls ShowEvaluate, which reopens the
 * panel while the HUD holds more levels and otherwise picks a follow-up. shownLevel_ and
 * noviceDue_ carry the state from opening to closing, and noviceDue_ also across several levels in
 * a row.
 */
#include "hud/UpgradePanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "ui/NodeLookup.h"
#include "ui/PanelSkeleton.h"
#include "ui/RewardSlotRow.h"

namespace game {
namespace {

constexpr int kDesc1Row = 18;
constexpr int kDesc2Row = 32;
constexpr int kBtnRow = 17;
constexpr int kSlots = 3;

std::string SlotPath(int slot) { return "bg/ItemList" + std::to_string(slot); }
constexpr float kNumberDelay = 1.1f;
constexpr float kNumberFade = 0.2f;
constexpr RewardSlotRow::Spacing kSpacing{220, 220, -124};
constexpr float kBurstSeconds = 3;
constexpr float kFlightSeconds = 0.4f;
constexpr float kFirstFlightDelay = 0.1f;
constexpr float kFlightStep = 0.2f;

}  // namespace

const PartTable<UpgradePanel>& UpgradePanel::Parts() {
    static_assert(kSlots == 3, "the table lists three reward slots");
    static const PartTable<UpgradePanel> table("UpgradePanel", {
        NodePart("bg/Role", &UpgradePanel::Role),
        ComponentPart<engine::Text>("bg/LevelText", &UpgradePanel::LevelText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Desc1Text", &UpgradePanel::Desc1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/Desc2Text", &UpgradePanel::Desc2Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/CloseBtn/text", &UpgradePanel::BtnText, PartKind::Text),
        ButtonPart<UpgradePanel>("bg/CloseBtn", &UpgradePanel::OnClickedCloseBtn),
        PathPart<UpgradePanel>(SlotPath(0), PartKind::Button),
        PathPart<UpgradePanel>(SlotPath(1), PartKind::Button),
        PathPart<UpgradePanel>(SlotPath(2), PartKind::Button),
    });
    return table;
}

void UpgradePanel::AwakeInit() {
    const engine::Node& root = *node();
    Parts().Bind(*this, root);
    for (int i = 0; i < kSlots; ++i) ItemList.push_back(root.Find(SlotPath(i)));
    PanelSkeleton::On(Role, kFigureData, kName);
    // The glows sit first under the background, so the reward icons draw over them.
    engine::Node* bg = node()->Find("bg");
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* glow = bg ? engine::Resources::Instantiate(kGlowPrefab, bg) : nullptr;
        if (!glow) {
            engine::Log::Warning("UpgradePanel: no ", kGlowPrefab, "; the rewards show without glows");
            // One missing prefab ends the loop, so the warning comes once and not per slot.
            // ItemEffectList can thus be shorter than ItemList.
            break;
        }
        glow->SetAsFirstSibling();
        glow->SetLocalScale({1, 1, 1});
        // Glows stay off until GlowInit has matched them to the slots in use.
        glow->SetActive(false);
        ItemEffectList.push_back(glow);
    }
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(Desc1Text, mgr->LanguageText(kDesc1Row));
        NodeLookup::Write(Desc2Text, mgr->LanguageText(kDesc2Row));
        NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
    }
}

void UpgradePanel::Init(const std::any&) {
    Interface* hud = Interface::getInstance();
    // Empty when there is no HUD or no level is waiting; the end of this method depends on that
    // difference.
    const std::optional<int> gained = hud ? hud->TakeLevelUp() : std::nullopt;
    PlayerData& player = Player();
    // Opened without a level gained (by hand): the current level, with nothing new to report.
    shownLevel_ = gained.value_or(player.Level);
    if (LevelText) LevelText->SetText(std::to_string(shownLevel_));
    const CanvasMgr* mgr = canvasMgr();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    // The rewards belong to the level just completed: reaching 5 reads row 4.
    Info = tables ? tables->GameStageInfoExcelData.GetExcelItem(shownLevel_ - 1) : nullptr;
    if (!Info) engine::Log::Warning("UpgradePanel: no level row ", shownLevel_ - 1, "; no rewards shown");
    // Figure and number may still be visible from an earlier opening, so both are hidden before
    // the opening animation starts.
    if (Role) Role->SetActive(false);
    SetLevelAlpha(0);
    ShowAni([this] { Celebrate(); });
    RewardSlotRow::Lay(ItemList, Info ? Info->RewardId : std::vector<int>{}, kSpacing, tables,
                       [this](int itemId) { OnClickedItemBtn(itemId); });
    // Has to follow Lay, as it reads the slots' active state and positions.
    GlowInit();
    // Opening by hand ends here: progress is neither saved nor sent, and the sound stays silent.
    if (!gained) return;
    PlayerDataManager::Save();
    NetworkMgr::getInstance()->GetAddUserGameProgress(nullptr, nullptr);
    SoundManager::getInstance()->PlaySound("LevelupPop");
}

void UpgradePanel::SetLevelAlpha(float alpha) const {
    if (!LevelText) return;
    // The colour is read first so that the alpha changes and the tint stays.
    engine::Color color = LevelText->color();
    color.a = alpha;
    LevelText->SetColor(color);
}

void UpgradePanel::GlowInit() const {
    for (size_t i = 0; i < ItemEffectList.size(); ++i) {
        // A glow without a slot at its index is switched off, as is one whose slot is inactive.
        const engine::Node* slot = i < ItemList.size() ? ItemList[i] : nullptr;
        const bool shown = slot && slot->activeSelf();
        ItemEffectList[i]->SetActive(shown);
        if (shown) ItemEffectList[i]->SetLocalPosition(slot->localPosition());
    }
}

void UpgradePanel::Celebrate() {
    // The burst is made on first use and kept for later levels.
    if (!UpgradeEffect) {
        UpgradeEffect = engine::Resources::Instantiate(kBurstPrefab, node());
        if (UpgradeEffect) UpgradeEffect->SetSiblingIndex(1);  // over the backdrop, under the content
        else engine::Log::Warning("UpgradePanel: no ", kBurstPrefab, "; the level-up shows no burst");
    }
    if (UpgradeEffect) {
        // A burst from the level before may still be growing. Left alive, its tween would fight
        // the new one and its completion would switch the burst off early.
        engine::Tweens::Kill(UpgradeEffect);
        UpgradeEffect->SetLocalPosition({0, 0, 0});
        UpgradeEffect->SetLocalScale({0, 0, 0});
        UpgradeEffect->SetActive(true);
        engine::Node* burst = UpgradeEffect;
        engine::Tweens::Scale(burst, 1, kBurstSeconds).OnComplete([burst] { burst->SetActive(false); });
    }
    if (Role) {
        Role->SetActive(true);
        if (auto* figure = Role->GetComponent<engine::SkeletonAnimation>()) {
            // stand1 plays once and stand2 is queued behind it in a loop.
            figure->SetAnimation(0, "stand1", false);
            figure->AddAnimation(0, "stand2", true, 0);
        }
    }
    if (!LevelText) return;
    engine::Tweens::Kill(LevelText);
    // The number is fully visible after 1.3 seconds (1.1 delay plus 0.2 fade). The target ties the
    // tween to the text, which is what the Kill calls pass.
    engine::Tweens::Fade(LevelText, 1.0f, kNumberFade).SetDelay(kNumberDelay).SetTarget(LevelText);
}

void UpgradePanel::OnClickedItemBtn(int itemId) const {
    if (CanvasMgr* mgr = canvasMgr()) InfoPanel::Show(*mgr, itemId, 1);
}

// The rewards went into the chest with the level; the icons only show them going there.
void UpgradePanel::FlyRewards() const {
    const CanvasMgr* mgr = canvasMgr();
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    // Flying is decoration, so a missing row, canvas manager or route simply skips it.
    if (!Info || !mgr || !routes.ItemBezier) return;
    const engine::Vec3 target = routes.BackTargetPosition ? routes.BackTargetPosition() : engine::Vec3{};
    // Bounded by both lists: five rewards on three slots fly three icons, and one reward flies
    // one.
    const size_t count = std::min(Info->RewardId.size(), ItemList.size());
    for (size_t i = 0; i < count; ++i) {
        const engine::Node* icon = ItemList[i] ? ItemList[i]->Find("icon") : nullptr;
        const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        // Slots 0, 1 and 2 leave after 0.1, 0.3 and 0.5 seconds. A skipped slot leaves its gap in
        // the rhythm.
        const float delay = kFirstFlightDelay + kFlightStep * static_cast<float>(i);
        routes.ItemBezier(mgr->PrefabSpacePosition(icon), target, image->sprite(), 1, kFlightSeconds, true, delay);
    }
}

void UpgradePanel::OnClickedCloseBtn() {
    SoundManager::getInstance()->PlaySound("RewardCollect");
    // Runs before HideAni, while the icons are still at the places the flights start from.
    FlyRewards();
    if (UpgradeEffect) {
        engine::Tweens::Kill(UpgradeEffect);
        UpgradeEffect->SetActive(false);
    }
    // The number may still be waiting for its delayed fade when the player closes early.
    if (LevelText) engine::Tweens::Kill(LevelText);
    HideAni([this] {
        DisableInit();
        // The panel is switched off before ShowEvaluate, which may open this same panel again. In
        // the reverse order the new opening would be hidden at once.
        node()->SetActive(false);
        ShowEvaluate();
    });
}

void UpgradePanel::ShowEvaluate() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    Interface* hud = Interface::getInstance();
    if (shownLevel_ == ConfigMgr::BoostReleaseLevel && mgr->IsCheckerboardPanelStatus() && hud) {
        if (const auto& boost = hud->seams().releaseBoost) boost();
    }
    // Remembered and not acted on yet: if levels 3 and 4 come together and 3 is the gift level,
    // the flag survives the showing of 4.
    noviceDue_ = noviceDue_ || shownLevel_ == ConfigMgr::ShowNoviceGift;
    // More levels gained at once: the next one shows before anything else follows.
    if (hud && hud->HasLevelUp()) {
        mgr->ShowUpgradePanel();
        return;
    }
    PlayerData& player = Player();
    const bool novice = noviceDue_;
    // Cleared once the last waiting level has been shown, so one gift level leads to one offer at
    // most.
    noviceDue_ = false;
    const char* next = nullptr;
    // Both values must reach 6. The evaluation goes ahead of the novice panel, and the count
    // starts again from 0.
    if (player.EvaluateCount > 5 && player.Level > 5) {
        player.EvaluateCount = 0;
        next = "EvaluatePanel";
        mgr->ShowPlainPanel(next);
    } else if (novice) {
        next = "NovicePanel";
        mgr->ShowNovicePanel();
    }
    // A follow-up that could not be made must not leave the queue held.
    if (!next || !mgr->GetPanel(next)) mgr->RemoveBulletBox(kName);
}

}  // namespace game
