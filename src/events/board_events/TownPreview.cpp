/*
 * Builds and removes the skin figure that is previewed in the town. Make takes the figure from its
 * bundle and places it under the scene's effect parent; the node it returns is the one Remove
 * takes. The other two calls switch the town's building updates and close the boards that are
 * showing.
 */
#include "events/board_events/TownPreview.h"

#include "board/CheckerboardPanel.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/SceneMgr.h"
#include "town/TownBundles.h"
#include "ui/CanvasMgr.h"

namespace game {

engine::Node* TownPreview::Make(int itemId, int skin, bool state) {
    // Item 12 with skin 3 gives 12_3, the name looked up in the bundle.
    const std::string name = std::to_string(itemId) + "_" + std::to_string(skin);
    const auto bundle = TownBundles::Acquire(BuildMgr::BackAssestBundleType(itemId, skin));
    const SceneMgr* scene = SceneMgr::getInstance();
    engine::Node* parent = scene ? scene->EffectParent.get() : nullptr;
    if (!bundle || !bundle->Contains(name) || !parent) {
        engine::Log::Warning("TownPreview: no figure ", name, "; it shows no preview");
        return nullptr;
    }
    engine::Node* preview = bundle->Instantiate(name, parent);
    if (!preview) return nullptr;
    if (auto* item = preview->GetComponent<BuildItemMgr>()) item->Init(state, nullptr);
    preview->SetLocalPosition({0, 0, 0});
    preview->SetLocalScale({1, 1, 1});
    preview->SetLocalEulerAngles({0, 0, 0});
    return preview;
}

void TownPreview::Remove(engine::Node* preview) {
    if (!preview) return;
    // Tweens and the item's effect go first, while the node they work on still exists.
    engine::Tweens::Kill(preview);
    if (auto* item = preview->GetComponent<BuildItemMgr>()) item->DestroyEffect();
    engine::Node::DestroyImmediate(preview);
}

void TownPreview::SetBuildUpdates(bool on) {
    const SceneMgr* scene = SceneMgr::getInstance();
    // Without a scene or a build manager the call does nothing.
    if (BuildMgr* build = scene ? scene->Build.get() : nullptr) build->IsUpdate = on;
}

void TownPreview::CloseBoards(CanvasMgr& mgr) {
    if (CheckerboardPanel* board = CheckerboardPanel::Find(); board && mgr.IsPanelActive("CheckerboardPanel"))
        board->NoNextClosePanel();
    // An event board that exists but is hidden in the hierarchy is left alone.
    for (const BoardEventRow* spec : BoardEventRow::All())
        if (EventBoardPanel* board = EventBoardPanel::Find(*spec); board && board->node()->activeInHierarchy())
            board->NoNextCloseBtn();
}

}  // namespace game
