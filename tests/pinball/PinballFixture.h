#pragma once

#include <memory>
#include <string>

#include "core/data/PinballData.h"
#include "core/data/SettingData.h"
#include "engine/Math.h"
#include "engine/NullAudioBackend.h"
#include "support/PanelCanvasTest.h"

namespace game {
class PinballPanel;
}

namespace pinball_test {

// The game canvas with the table's wiring, its tutorial seen, the event's button up, the
// tutorial's rows and the flights' pool; sounds are recorded.
class PinballFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static game::PinballData& Data();
    void SetShown(bool shown);
    game::PinballPanel* Open();
    game::BasePanel* Panel(const std::string& name) const;
    int Played(const std::string& clip) const;
    // A release of the knob after pulling it `pull` units down (0: a tap).
    void Release(game::PinballPanel& table, float pull);
    void CloseRewardPanel();
    // The screen point of the table's point (knob's x, y).
    static engine::Vec2 PointAt(const game::PinballPanel& table, float y);

    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::SettingData settings_;
};

}  // namespace pinball_test
