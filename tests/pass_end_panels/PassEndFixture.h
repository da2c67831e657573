#pragma once

#include <string>
#include <vector>

#include "core/data/PieceData.h"
#include "game/GameMgr.h"
#include "support/PanelCanvasTest.h"

namespace engine {
class Text;
}

namespace pass_end_panels_test {

// The game canvas, the director's schedules and the recording host, for the pass events'
// start, welfare and end panels.
class PassEndFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;

    template <class P>
    P* Panel(const std::string& name) const {
        return dynamic_cast<P*>(mgr_->GetPanel(name));
    }
    std::string Row(int row) const { return mgr_->LanguageText(row); }
    static std::string TextOf(const engine::Text* text);
    // Board records of the given item ids on cells 0, 1, ...
    static std::vector<game::PieceData> Board(const std::vector<int>& items);
    // The host's purchase answer; the next purchase may start a second later.
    void AnswerPurchase(bool ok);
    std::string LastTag() const;
    bool Toasted(const std::string& text) const;
    bool Queued(const std::string& name) const;
    // The saved player state's record of an event, as JSON text.
    std::string Saved(const std::string& record) const;

    game::GameMgr* director_ = nullptr;
};

}  // namespace pass_end_panels_test
