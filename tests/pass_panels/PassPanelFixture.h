#pragma once

#include <string>

#include "events/pass_boards/engine/PassRecord.h"
#include "support/PanelCanvasTest.h"

namespace game {
class GameMgr;
struct PassEvent;
class PassItem;
class PassPanel;
}  // namespace game

namespace pass_panels_test {

// The game canvas with a director whose schedules give every event's price field k the id k,
// so a tag shows which field it read.
class PassPanelFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static const game::PassEvent& Event(int activity);
    static game::PassRecord Record(int activity);
    // Opens the event's pass panel through its opener and lets the opening animation end.
    game::PassPanel& OpenPass(int activity);
    game::PassItem& Row(const game::PassPanel& panel, int index) const;
    bool MaskShown() const;
    // The host's answer to the last purchase.
    static void Pay();

    game::GameMgr* director_ = nullptr;
};

}  // namespace pass_panels_test
