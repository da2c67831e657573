/*
 * Sets up the pinball tests' canvas on top of PanelCanvasTest and supplies their shared steps:
 * opening the table, pulling the knob, closing the rewards and counting sounds. SetUp plugs the
 * fixture's own audio, settings and item table into game-wide objects and connects the module to
 * the canvas and top bar before a test opens a panel.
 */
#include "PinballFixture.h"

#include <gtest/gtest.h>

#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/AudioBackend.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballItem.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballModule.h"
#include "hud/EventButtons.h"
#include "ui/GuideConfigs.h"
#include "ui/RewardFlights.h"

namespace pinball_test {

void PinballFixture::SetUp() {
    PanelCanvasTest::SetUp();
    engine::AudioBackend::Set(audio_);
    game::SoundManager::SetSettingSource([this]() -> const game::SettingData& { return settings_; });
    game::UtilTools::getInstance().MergeItemInfo = [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); };
    StageEventPanels();
    game::PinballModule::Connect(*mgr_);
    game::PinballModule::ConnectInterface(*hud_);
    RunFrames(1);
    SetShown(true);
    Data().IsGuide = false;
    game::RecordOf(Player().OperateData).pinball1 = false;
}

void PinballFixture::TearDown() {
    // Both hooks capture this fixture, and the objects holding them outlive it, so they are
    // cleared before it is destroyed.
    game::UtilTools::getInstance().MergeItemInfo = nullptr;
    game::SoundManager::SetSettingSource(nullptr);
    PanelCanvasTest::TearDown();
}

game::PinballData& PinballFixture::Data() { return game::PinballEvent::Data(); }

// The event counts as running while this button shows: with it hidden a merge drops no ball and
// the task card hides itself.
void PinballFixture::SetShown(bool shown) { hud_->eventButtons().Button(1039)->SetActive(shown); }

game::PinballPanel* PinballFixture::Open() {
    mgr_->ShowPinballPanel();
    RunFrames(30);
    return game::PinballEvent::ShowingPanel(*mgr_);
}

game::BasePanel* PinballFixture::Panel(const std::string& name) const {
    return mgr_->IsPanelActive(name) ? mgr_->GetPanel(name) : nullptr;
}

int PinballFixture::Played(const std::string& clip) const {
    int count = 0;
    for (const auto& voice : audio_->voices()) count += voice.clip == clip;
    return count;
}

void PinballFixture::Release(game::PinballPanel& table, float pull) {
    auto* knob = table.Btn ? table.Btn->GetComponent<game::PinballItem>() : nullptr;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(knob, nullptr);
    engine::PointerEvent e;
    e.position = PointAt(table, table.KnobY());
    knob->OnPointerDown(e);
    // The pull is measured in the table's own units and turned into a screen point by PointAt, so
    // it does not depend on the canvas scale. A pull of 0 drags to the starting point, which makes
    // a tap.
    e.position = PointAt(table, table.KnobY() - pull);
    knob->OnDrag(e);
    knob->OnPointerUp(e);
}

engine::Vec2 PinballFixture::PointAt(const game::PinballPanel& table, float y) {
    const engine::Vec3 p = table.Table->TransformPoint({table.Btn->localPosition().x, y, 0});
    return {p.x, p.y};
}

void PinballFixture::CloseRewardPanel() {
    game::BasePanel* reward = Panel("GetPiecePanel");
    ASSERT_NE(reward, nullptr) << "the level's rewards show";
    reward->OnClickedCloseBtn();
    RunFrames(30);
}

}  // namespace pinball_test
