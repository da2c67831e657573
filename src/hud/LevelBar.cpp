#include "hud/LevelBar.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kLevelBar = "Top/LevelUpBtn/LevelBar";
constexpr const char* kLevelWave = "Top/LevelUpBtn/LevelWave";

}  // namespace

const PartTable<LevelBar>& LevelBar::Parts() {
    static const PartTable<LevelBar> table("Interface", {
        NodePart("Top/LevelUpBtn/StarIcon", &LevelBar::StarIcon),
        ComponentPart<engine::Text>("Top/LevelUpBtn/LevelText", &LevelBar::LevelText, PartKind::Text),
        PathPart<LevelBar>(kLevelBar, PartKind::Image),
        PathPart<LevelBar>(kLevelWave, PartKind::Image),
    });
    return table;
}

void LevelBar::Bind(const engine::Node& root) {
    Parts().Bind(*this, root);
    // The bar and its wave each draw with a material of their own, whose fill the bar moves.
    auto* bar = NodeLookup::At<engine::Image>(root, kLevelBar, "Interface");
    auto* wave = NodeLookup::At<engine::Image>(root, kLevelWave, "Interface");
    LevelMaterial = bar ? bar->materialInstance() : nullptr;
    WaveMaterial = wave ? wave->materialInstance() : nullptr;
}

const GameStageInfoExcelItem* LevelBar::StageRow(const GameDataMgr* tables, int level) {
    return tables ? tables->GameStageInfoExcelData.GetExcelItem(level) : nullptr;
}

void LevelBar::UpdateLevelUpExp(const GameDataMgr* tables) {
    const GameStageInfoExcelItem* row = StageRow(tables, Player().Level);
    if (!row) engine::Log::Warning("Interface: no level row for level ", Player().Level, "; the bar stays full");
    LevelUpExp = row ? row->Exp : 0;
}

float LevelBar::Fill(int exp) const {
    return LevelUpExp > 0 ? std::min(1.0f, static_cast<float>(exp) / static_cast<float>(LevelUpExp)) : 1.0f;
}

void LevelBar::Show() const {
    const float fill = Fill(ShowExp);
    NodeLookup::Write(LevelText, Player().Level);
    for (const auto& material : {LevelMaterial, WaveMaterial})
        if (material) material->SetFloat("_Ex", fill);
}

// Levels one at a time, so that every level passed on the way pays its own rewards and runs
// its own triggers before the next one starts; the level-up panels then show them in turn.
void LevelBar::Rise(Interface& hud) {
    Show();
    if (!CanLeave()) return;
    while (CanLeave()) Leave(hud);
    Show();
    ShowNextLevelUp(hud);
    hud.seams().events.Each([](const EventHooks::Handlers& event) { CallHook(event.levelsRisen); });
}

void LevelBar::Leave(Interface& hud) {
    PlayerData& player = Player();
    player.Exp -= LevelUpExp;
    ShowExp -= LevelUpExp;
    player.Level += 1;
    const int reached = player.Level;
    Pay(hud, reached);
    UpdateLevelUpExp(hud.Tables());
    hud.LevelTriggerEvent();
    pendingLevelUps_.push_back(reached);
    PlayerDataManager::Save();
}

// The rewards of the level just left and the new level's orders are recorded with the level
// itself, in one save, so no crash or closed panel can lose or repeat them.
void LevelBar::Pay(Interface& hud, int reached) {
    PlayerData& player = Player();
    if (const GameStageInfoExcelItem* left = StageRow(hud.Tables(), reached - 1))
        player.ChestData.insert(player.ChestData.end(), left->RewardId.begin(), left->RewardId.end());
    const InterfaceSeams& seams = hud.seams();
    if (const GameStageInfoExcelItem* next = StageRow(hud.Tables(), reached))
        for (const int orderId : next->MergeTask)
            if (seams.addTaskItem) seams.addTaskItem(orderId);
    if (CanvasMgr* mgr = hud.canvasMgr(); mgr && mgr->IsCheckerboardPanelStatus() && seams.refreshBoardTasks)
        seams.refreshBoardTasks();
}

void LevelBar::ShowNextLevelUp(Interface& hud) const {
    CanvasMgr* mgr = hud.canvasMgr();
    if (!mgr || !HasLevelUp() || mgr->IsPanelActive("UpgradePanel")) return;
    mgr->ShowUpgradePanel();
    mgr->InsertBulletBox("UpgradePanel", nullptr);
}

std::optional<int> LevelBar::TakeLevelUp() {
    if (pendingLevelUps_.empty()) return std::nullopt;
    const int level = pendingLevelUps_.front();
    pendingLevelUps_.pop_front();
    return level;
}

}  // namespace game
