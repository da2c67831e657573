/*
 * Puts a running game canvas into a known state for the Dress tests and gives them short ways to
 * open the map, enter a house and look up goods, slots and toasts. SetUp builds on
 * PanelCanvasTest, registers the bundle and then sets the event's flags and button. Enter goes
 * through OpenMap, while Good and SlotAt ask Play for the showing panel on each call, so without
 * an open house they give null and a zero vector.
 */
#include "DressFixture.h"

#include <filesystem>
#include <map>

#include "core/AssetBundleMgr.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressMapPanel.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressRules.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"

namespace dress_test {

namespace fs = std::filesystem;

void DressFixture::SetUp() {
    PanelCanvasTest::SetUp();
    mgr_->GuideData = game::GuideConfigs::Load();
    const fs::path folder = engine::Resources::Root() / "bundles/dress";
    std::map<std::string, engine::AssetBundle::Entry> entries;
    // Keys are paths relative to the folder, written with forward slashes on any platform, so a
    // file in a subfolder is entered as sub/name.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) entries[fs::relative(entry.path(), folder).generic_string()] = {entry.path(), 0, std::nullopt};
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Dress,
                                                       std::make_shared<engine::AssetBundle>("dress", entries));
    auto& seen = *Player().OperateData;
    // False means already shown: a step whose flag is true would open its guide over the panel
    // under test.
    seen.dress1 = seen.dress2 = seen.dress3 = seen.dress4 = false;
    Data().IsGuide = false;
    ShowButton(true);
    RunFrames(1);
}

game::DressData& DressFixture::Data() { return game::DressHooks::Data(); }

void DressFixture::ShowButton(bool shown) const {
    engine::Node* button = hud_->eventButtons().Button(game::DressRules::kActivity);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(button, nullptr);
    button->SetActive(shown);
}

game::DressMapPanel* DressFixture::OpenMap() {
    mgr_->ShowDressMapPanel(game::DressMapStatus::None);
    RunFor(0.5);
    return game::DressHooks::Map(*mgr_);
}

game::DressPanel* DressFixture::Enter(int level) {
    game::DressMapPanel* map = OpenMap();
    if (!map) return nullptr;
    map->OnClickedItemBtn(level);
    // The press may be refused or lead to the pick panel instead, and Play then gives null.
    RunFor(0.6);
    return Play();
}

game::DressPanel* DressFixture::Play() const { return game::DressHooks::ShowingPanel(*mgr_); }

game::DressItem* DressFixture::Good(int slot) const {
    const game::DressPanel* play = Play();
    if (!play) return nullptr;
    for (game::DressItem* good : play->Goods())
        if (good->GetIndex() == slot) return good;
    return nullptr;
}

engine::Vec3 DressFixture::SlotAt(int slot) const {
    const game::DressPanel* play = Play();
    const engine::Node* target = play ? play->Slot(slot) : nullptr;
    if (!target) return {};
    // The slot's world position is turned into the local space of GoodsParent, where Drop adds its
    // offsets.
    engine::Vec3 at = play->GoodsParent->InverseTransformPoint(target->position());
    at.z = 0;
    return at;
}

std::vector<int> DressFixture::Floating() const {
    std::vector<int> slots;
    for (const game::DressAdriftItemData& entry : Data().Adrift) slots.push_back(entry.Index);
    return slots;
}

void DressFixture::Answer(const std::string& method) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
}

std::vector<std::string> DressFixture::Toasts() const {
    std::vector<std::string> out;
    for (const auto& child : mgr_->node()->children()) {
        // Toasts are found by node name among the canvas's direct children, and hidden ones don't
        // count.
        if (child->name() != "TopText" || !child->activeSelf()) continue;
        const engine::Node* label = child->Find("text");
        if (const auto* text = label ? label->GetComponent<engine::Text>() : nullptr) out.push_back(text->text());
    }
    return out;
}

}  // namespace dress_test
