#pragma once

#include <string>

#include "engine/Math.h"
#include "support/PanelCanvasTest.h"

namespace game {
class DifferentMapPanel;
class DifferentPanel;
struct DifferentData;
struct SeekGoodsData;
struct SpotTwin;
}  // namespace game

namespace spot_test {

// The game canvas with both spot events' bundles registered from the shipped folders, their
// tutorials seen and lives full since the fixed clock.
class SpotFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;

    static game::DifferentData& Different();
    static game::SeekGoodsData& Seek();
    game::DifferentPanel* Play(const game::SpotTwin& twin) const;
    game::DifferentMapPanel* Map(const game::SpotTwin& twin) const;
    // The play panel of `twin` opened on its record's level and past its opening.
    game::DifferentPanel* OpenPlay(const game::SpotTwin& twin);
    // A press and release at a point of a picture, in its local units, through the pointer.
    void TapPicture(const game::DifferentPanel& panel, int picture, engine::Vec2 local);
    void TapScreen(engine::Vec2 screen);
    bool Sent(const std::string& code) const { return host_->Sent(code); }
};

}  // namespace spot_test
