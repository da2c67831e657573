/*
 * Prepares a canvas on which either puzzle can be opened, and gives the tests ways to reach its
 * panels and touch its pictures. SetUp connects the module and registers both bundles before a
 * panel is opened. Taps go through the pointer probe in screen coordinates, so they take the same
 * input path as the pointer.
 */
#include "SpotFixture.h"

#include "app/UiProbe.h"
#include "core/AssetBundleMgr.h"
#include "core/RecordOf.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "events/puzzles/spot/SpotModule.h"
#include "ui/CanvasMgr.h"

namespace spot_test {

// The base set-up has to come first, since the next step already uses mgr_.
void SpotFixture::SetUp() {
    PanelCanvasTest::SetUp();
    game::SpotModule::Connect(*mgr_);
    auto& bundles = game::AssetBundleMgr::getInstance();
    const auto root = engine::Resources::Root() / "bundles";
    bundles.SetAssetBundle(game::AssetBundleType::Different, engine::AssetBundle::LoadFromFolder(root / "different"));
    bundles.SetAssetBundle(game::AssetBundleType::Seek, engine::AssetBundle::LoadFromFolder(root / "seek"));
    for (const game::SpotTwin* twin : {&game::SpotEvent::Different(), &game::SpotEvent::SeekGoods()}) {
        game::SpotRecord record = game::SpotEvent::Record(*twin);
        record.IsGuide = false;
        record.LifeRecoveryTime = kNow;
    }
    // A fixed draw replaces the random one: level 0 has goods 0 and 2, level 1 has goods 1, 3 and
    // 5. Tests can then count on exactly two goods at the first level.
    Seek().Items = {{{0, 2}}, {{1, 3, 5}}};
    RunFrames(1);
}

game::DifferentData& SpotFixture::Different() { return game::RecordOf(Player().DifferentData); }

game::SeekGoodsData& SpotFixture::Seek() { return game::RecordOf(Player().SeekGoodsData); }

// Null when that twin's play panel is not showing, so tests check the result before using it.
game::DifferentPanel* SpotFixture::Play(const game::SpotTwin& twin) const { return game::SpotEvent::ShowingPlay(*mgr_, twin); }

game::DifferentMapPanel* SpotFixture::Map(const game::SpotTwin& twin) const { return game::SpotEvent::ShowingMap(*mgr_, twin); }

// The goods panel is told its level, while the other is opened without one. The wait lets the
// opening finish before the panel is handed to the test.
game::DifferentPanel* SpotFixture::OpenPlay(const game::SpotTwin& twin) {
    if (twin.goods) mgr_->ShowSeekGoodsPanel(game::SpotEvent::Record(twin).Level);
    else mgr_->ShowDifferentPanel();
    RunFor(1.2);
    return Play(twin);
}

// Picture 0 is Icon1 and any other number is Icon2. The point goes through the icon's own
// transform, so it stays on the same spot of the picture under zoom or pan. A failed assertion
// here leaves only this helper; the calling test goes on.
void SpotFixture::TapPicture(const game::DifferentPanel& panel, int picture, engine::Vec2 local) {
    const engine::Node* icon = picture == 0 ? panel.Icon1 : panel.Icon2;
    ASSERT_NE(icon, nullptr);
    const engine::Vec3 world = icon->TransformPoint({local.x, local.y, 0});
    TapScreen(world.xy());
}

void SpotFixture::TapScreen(engine::Vec2 screen) {
    // Press and release fall in different frames, so the canvas can see the press before the
    // pointer is up again.
    app::UiProbe::PointerDown(screen);
    RunFrames(1);
    app::UiProbe::PointerUp(screen);
    RunFrames(2);
}

}  // namespace spot_test
