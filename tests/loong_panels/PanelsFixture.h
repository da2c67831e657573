#pragma once

#include <string>
#include <vector>

#include "core/data/LoongData.h"
#include "events/loong/LoongLevel.h"
#include "support/PanelCanvasTest.h"

namespace game {
class LoongPanel;
class LoongProps;
class Monster;
}  // namespace game

namespace loong_panels_test {

// The game canvas with the Loong bundle (a test may lay its own level 1 over it), the battle,
// props and panels wired in.
class PanelsFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;

    static game::LoongData& Data();
    static game::LoongPieceData P(int index, int color, int code, int type) { return {index, color, code, type}; }
    // The shipped bundle, with level 1 made of these upright pieces when there are any.
    void UseBundle(const std::vector<game::LoongPieceData>& upright = {});
    // The board of level 1 built from these upright pieces (none: the shipped level), its opening played.
    game::LoongPanel* Open(const std::vector<game::LoongPieceData>& upright = {});
    game::LoongPanel* Board() const;
    game::LoongProps& Props() const;
    game::Monster* Dragon() const;
    template <class T>
    T* Shown(const std::string& name) const {
        return Active(name) ? dynamic_cast<T*>(mgr_->GetPanel(name)) : nullptr;
    }
    // The platform reports a purchase or a video as done.
    void Answer(const std::string& method);
    std::vector<std::string> Toasts() const;
    std::string Row(int row) const;
    int Segments(int color) const;
};

}  // namespace loong_panels_test
