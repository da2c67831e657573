/*
 * Adds the game canvas, the shipped tables and stored preferences to the town, so that its panels
 * can be opened for real. Own decides what the player has and which skins the item's mission row
 * lists, and Stand puts the matching building in the town. The row lookup is answered from the
 * fixture's own `row_`.
 */
#include "TownPanelFixture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/TownBundles.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace town_test {

void TownPanelFixture::SetUp() {
    TownFixture::SetUp();
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    // Component and panel types are registered before the canvas prefab is instantiated, since the
    // prefab is made of them.
    engine::RegisterUiComponents();
    game::PanelRegistry::Register();
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->SetGameDataMgr(&tables_);
    RunFrames(1);
    mgr_->DataInit();
    // Answers for a single item, the one last given to Own; other ids get null. The pointer leads
    // into this fixture, which is why TearDown clears the lookup.
    game::UtilTools::getInstance().MissionInfo = [this](int id) { return id == rowId_ ? &row_ : nullptr; };
    game::RecordOf(game::PlayerDataManager::playerData().MissionData).MissionId = 6030;
}

void TownPanelFixture::TearDown() {
    game::UtilTools::getInstance().MissionInfo = nullptr;
    TownFixture::TearDown();
    engine::Prefs::Close();
}

game::BuildItemMgr* TownPanelFixture::Stand(int itemId, int skin) {
    const auto bundle = game::TownBundles::Acquire(game::BuildMgr::BackAssestBundleType(itemId, skin));
    // The template is named after item and skin, so item 8001 in skin 1 is "8001_1". A missing
    // bundle, template or component ends in a null result.
    engine::Node* made = bundle ? bundle->Instantiate(std::to_string(itemId) + "_" + std::to_string(skin), build().node())
                                : nullptr;
    auto* item = made ? made->GetComponent<game::BuildItemMgr>() : nullptr;
    if (item) build().SetBuildMgr(item);
    return item;
}

void TownPanelFixture::Own(int itemId, std::vector<int> owned, int worn, std::vector<int> listed) {
    auto& list = game::PlayerDataManager::playerData().BuildList;
    // The old record goes first, so an item has one record however often a test calls this.
    // Records of other items stay, but the row below then belongs to the new item.
    list.erase(std::remove_if(list.begin(), list.end(), [itemId](const game::BuildData& b) { return b.ItemId == itemId; }),
               list.end());
    list.push_back({itemId, worn, std::move(owned)});
    rowId_ = itemId;
    row_ = {};
    row_.Id = itemId;
    row_.Skin = std::move(listed);
}

}  // namespace town_test
