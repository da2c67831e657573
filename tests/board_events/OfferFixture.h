#pragma once

#include <memory>
#include <string>

#include "BoardEventFixture.h"
#include "support/RecordingHost.h"

namespace board_events_test {

// The board-event fixture with the platform bridge over a recording host, the reward routes of
// the game, the guide table, and the event's schedule read from a server entry.
class OfferFixture : public BoardEventFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The server's entry for the event, running from an hour ago for `left` seconds.
    void Schedule(const game::BoardEventRow& spec, const std::string& param, int left = 6 * 86400);
    // The event's stage as the top bar's second sets it.
    void Running(const game::BoardEventRow& spec, bool running);
    template <class P>
    P* Shown(const std::string& name) const {
        auto* panel = dynamic_cast<P*>(mgr_->GetPanel(name));
        return panel && panel->node()->activeInHierarchy() ? panel : nullptr;
    }
    // Answers the host's open purchase or video; a second later, so the next purchase is allowed.
    void Pay(bool ok = true);
    void Watch(bool ok = true);
    std::string TextAt(const game::BasePanel& panel, const std::string& path) const;
    bool ShownAt(const game::BasePanel& panel, const std::string& path) const;

    std::shared_ptr<testing_support::RecordingHost> host_ = std::make_shared<testing_support::RecordingHost>();
};

}  // namespace board_events_test
