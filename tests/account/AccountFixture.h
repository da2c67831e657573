#pragma once

#include <memory>
#include <string>

#include "core/GameDataMgr.h"
#include "engine/NullAudioBackend.h"
#include "support/EngineTest.h"
#include "support/FakeGameServer.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace account_test {

// The shipped game canvas and its manager with the shipped assets and tables, a signed-in
// player and a fake game server.
class AccountFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    game::CanvasMgr& mgr() { return *mgr_; }
    bool Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }
    template <class P>
    P* Panel(const std::string& name) const {
        return dynamic_cast<P*>(mgr_->GetPanel(name));
    }
    bool Shown(const std::string& panel, const std::string& path) const;
    std::string TextOf(const std::string& panel, const std::string& path) const;
    // The text of the newest toast, or empty.
    std::string LastToast() const;
    // The language row's text.
    std::string Row(int id) const { return mgr_->LanguageText(id); }
    // Counts restarts (loads of the loading scene); the canvas is gone after one.
    int restarts_ = 0;
    // Runs frames until the server has been asked on `path` `count` times and answers are in.
    void Settle(const std::string& path, int count = 1);

    testing_support::FakeGameServer server_;
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
};

}  // namespace account_test
