#pragma once

#include <string>
#include <vector>

#include "core/data/DressData.h"
#include "engine/Math.h"
#include "support/PanelCanvasTest.h"

namespace game {
class DressItem;
class DressMapPanel;
class DressPanel;
}  // namespace game

namespace dress_test {

// The game canvas with the shipped Dress bundle, the top bar's Dress button showing and the
// event's first-visit tutorials seen.
class DressFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;

    static game::DressData& Data();
    void ShowButton(bool shown) const;
    game::DressMapPanel* OpenMap();
    // The map, then house `level` + 1 pressed and its opening played.
    game::DressPanel* Enter(int level);
    game::DressPanel* Play() const;
    game::DressItem* Good(int slot) const;
    // Slot `slot`'s place in the goods layer.
    engine::Vec3 SlotAt(int slot) const;
    std::vector<int> Floating() const;
    // The platform reports a purchase or a video as done.
    static void Answer(const std::string& method);
    std::vector<std::string> Toasts() const;
};

}  // namespace dress_test
