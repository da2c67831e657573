#include "hud/LevelBar.h"

#include <algorithm>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"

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

void LevelBar::Leave() {
    PlayerData& player = Player();
    player.Exp -= LevelUpExp;
    ShowExp -= LevelUpExp;
    player.Level += 1;
}

std::optional<int> LevelBar::TakeLevelUp() {
    if (pendingLevelUps_.empty()) return std::nullopt;
    const int level = pendingLevelUps_.front();
    pendingLevelUps_.pop_front();
    return level;
}

}  // namespace game
