/*
 * Sets up a dragon alone, without canvas or board, on a straight path and with a recording script
 * in place of the battle. SetUp registers the component types and the bundle, MakeDragon builds
 * the dragon from its template and starts it with a path and a colour plan, and Settle moves it to
 * a chosen point. Colors and Offsets read the chain from front to back for comparison.
 */
#include "DragonFixture.h"

#include <algorithm>
#include <memory>

#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/UiComponents.h"
#include "events/loong/battle/LoongBattleRegistry.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"

namespace loong_battle_test {

void DragonFixture::SetUp() {
    EngineTest::SetUp();
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
    engine::RegisterUiComponents();
    // The types must be registered before MakeDragon instantiates the template, which is expected
    // to carry a Monster component.
    game::LoongBattleRegistry::Register();
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Loong,
                                                       engine::AssetBundle::LoadFromFolder(MG_ASSET_DIR "/bundles/loong"));
}

std::vector<engine::Vec3> DragonFixture::Path(int length) {
    std::vector<engine::Vec3> path;
    // Points are at x = 5, 15, 25 and so on, at a constant height of 100.
    for (int i = 0; i < length; ++i) path.push_back({10.0f * static_cast<float>(i) + 5, 100, 0});
    return path;
}

game::Monster* DragonFixture::MakeDragon(const std::vector<int>& plan, int length) {
    engine::Node* root = engine::Node::Create("MonsterParent");
    engine::Node* node = game::AssetBundleMgr::getInstance().GetAssestBundle(game::AssetBundleType::Loong)->Instantiate("Monster", root);
    dragon = node->GetComponent<game::Monster>();
    // The dragon gets a pointer to the fixture's own script, so a test can change its flags while
    // the dragon moves.
    dragon->Init(&script, Path(length), plan);
    return dragon;
}

// Places the chain without running a step, so no time passes and no move is started. `index` must
// be a valid point of the path.
void DragonFixture::Settle(int index) {
    dragon->Index = index;
    dragon->Head->SetLocalPosition(dragon->List[static_cast<size_t>(index)]);
    // A segment's Index is its negative distance from the head. With the head on 10, segment -3
    // goes to point 7. With the head on 1 it would be -2, so it is held at point 0.
    for (game::MonsterBoby* boby : dragon->BobyList)
        boby->PlaceAt(dragon->List[static_cast<size_t>(std::max(0, index + boby->Index))]);
}

std::vector<int> DragonFixture::Colors() const {
    std::vector<int> out;
    for (const game::MonsterBoby* boby : dragon->BobyList) out.push_back(boby->Color);
    return out;
}

std::vector<int> DragonFixture::Offsets() const {
    std::vector<int> out;
    for (const game::MonsterBoby* boby : dragon->BobyList) out.push_back(boby->Index);
    return out;
}

}  // namespace loong_battle_test
