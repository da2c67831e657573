/*
 * Gives the Dress event static access to its saved record, its house table, the board card, its
 * panels and its asset bundle. A lookup of the top bar, the card or a panel starts afresh on each
 * call, and a missing one ends in null, false or no action. Tokens from an order pass through
 * UpdateDressData into the record and then show on the card.
 */
#include "events/dress/DressHooks.h"

#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/DressData.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WorldFind.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressMapPanel.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressRules.h"
#include "events/dress/DressTaskItem.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Uses the bundle the manager already holds, else loads it and hands it over for later calls. A
// failed load is not stored, so the next call tries again.
std::shared_ptr<engine::AssetBundle> Bundle() {
    AssetBundleMgr& bundles = AssetBundleMgr::getInstance();
    if (auto loaded = bundles.GetAssestBundle(AssetBundleType::Dress)) return loaded;
    auto read = AssetBundleMgr::LoadFile(AssetBundleType::Dress);
    if (read) bundles.SetAssetBundle(AssetBundleType::Dress, read);
    return read;
}

DressTaskItem* BoardCard() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return nullptr;
    return engine::FindInWorld<DressTaskItem>();
}

}  // namespace

DressData& DressHooks::Data() { return RecordOf(Player().DressData); }

const DressConfigs& DressHooks::Configs() { return DressConfigs::Shipped(); }

bool DressHooks::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(DressRules::kActivity);
}

void DressHooks::UpdateDressData(int count) {
    if (!IsShown()) return;
    DressRules::AddTokens(Data(), count, true);
    RefreshProgress();
}

void DressHooks::RefreshProgress() {
    if (DressTaskItem* card = BoardCard()) card->UpdateProgress();
}

void DressHooks::RefreshDisplay() {
    if (DressTaskItem* card = BoardCard()) card->SetDisplay();
}

DressPanel* DressHooks::ShowingPanel(const CanvasMgr& mgr) {
    auto* panel = dynamic_cast<DressPanel*>(mgr.GetPanel(kPanel));
    return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
}

// Gives the map panel even while it is hidden, as it makes no active check like the one in
// ShowingPanel.
DressMapPanel* DressHooks::Map(const CanvasMgr& mgr) { return dynamic_cast<DressMapPanel*>(mgr.GetPanel(kMapPanel)); }

engine::Node* DressHooks::Instantiate(const char* name, engine::Node* parent) {
    const auto bundle = Bundle();
    if (!bundle) {
        engine::Log::Error("Dress: the bundle is not there; no ", name);
        return nullptr;
    }
    return bundle->Instantiate(name, parent);
}

// Loads the bundle too when needed, but stays quiet without one, where Instantiate logs an error.
bool DressHooks::BundleHas(const char* name) {
    const auto bundle = Bundle();
    return bundle && bundle->Contains(name);
}

}  // namespace game
