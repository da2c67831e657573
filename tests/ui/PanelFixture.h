#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/data/SettingData.h"
#include "engine/NullAudioBackend.h"
#include "support/EngineTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace ui_test {

// A panel that writes what happens to it into one shared list.
class TestPanel : public game::BasePanel {
public:
    static std::vector<std::string>& Events();
    void OnEnable() override;
    void AwakeInit() override;
    void Init(const std::any& data) override;
};

// The game canvas from the shipped asset under a canvas root, its manager woken but not
// started, and a few test dialogs ("DialogA", "DialogB", "DialogScaled", "CheckerboardPanel",
// "AlicePanel", "NoComponent") beside the shipped panels in a temporary asset folder.
class PanelFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    game::CanvasMgr& mgr() { return *mgr_; }
    engine::Node* Black(const std::string& panel) const;
    bool Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }
    int Played(const std::string& clip) const;
    void Close(const std::string& panel) { mgr_->GetPanel(panel)->OnClickedCloseBtn(); }

    std::filesystem::path assets_;
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::SettingData settings_;
    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;

private:
    void WriteTestPanels() const;
};

}  // namespace ui_test
