#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/data/SettingData.h"
#include "engine/NullAudioBackend.h"
#include "net/NativeHost.h"
#include "story/PlotEdit.h"
#include "support/EngineTest.h"

namespace game {
class CanvasMgr;
class GameMgr;
class MissionFlow;
class MissionPlotEdit;
class SceneMgr;
}  // namespace game

namespace story_test {

// Records the host calls; analytics arrive as "clickEvent".
class RecordingHost : public game::NativeHost {
public:
    std::string Call(const std::string& operation, const std::vector<std::string>& args) override;
    bool Sent(const std::string& code) const;
    std::vector<std::vector<std::string>> events;
};

// The game canvas and the town from the shipped assets on a fresh player, the director (not
// started, so its start-up does not run) with the story road installed, and a recording host.
class StoryFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    game::CanvasMgr& mgr() const { return *mgr_; }
    game::MissionFlow& flow() const { return *flow_; }
    game::SceneMgr& scene() const;
    // A plot made in code under the town's effect node, handed to the road as the running one.
    game::MissionPlotEdit& MakePlot(std::vector<game::PlotEdit> begin, std::vector<game::PlotEdit> finish = {});
    bool Active(const std::string& panel) const;
    int Voices(const std::string& clip, bool loop) const;

    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    game::SettingData settings_;
    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    game::GameMgr* director_ = nullptr;
    game::MissionFlow* flow_ = nullptr;
};

}  // namespace story_test
