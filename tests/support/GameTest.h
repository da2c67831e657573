#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Host.h"
#include "core/data/PlayerData.h"
#include "devserver/DevServer.h"

namespace engine {
class Node;
}

namespace testing_support {

// A player at level 7, past the tutorials (the events' first-time tutorials included) and
// missions 6001 to 6003.
game::PlayerData PlayerAtLevelSeven();
// A player back at level 30, past mission 6009 and the first game, with story scenes off; the
// events' first-time tutorials are the caller's to mark seen.
game::PlayerData PlayerAtLevelThirty();

// The first mission's hidden-object scene stands before the board: its next object is tapped
// where it stands, as a player does; nothing while no scene is open or a found icon flies.
void FindTheNextObject();
// The story of a new game, its scene found through, is over.
bool StoryOver();

// Boots the whole game headless, through the loading scene, against a local game server of
// its own on a free loopback port, with nothing saved.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game; tests may set server faults first.
    void Boot();
    // A headless run against this test's server and data folder, with the tests' fixed seed.
    app::Options HeadlessOptions() const;
    // Stores a player save (JSON text) for Boot to start from.
    void PutSave(const std::string& json);
    // Runs frames until `done` holds or `seconds` of game time pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void RunFor(double seconds) { host_->loop().RunFor(seconds); }
    std::string ReadDataFile(const std::string& name) const;
    // Runs the headless runner's steps (each line one step), then saves the player to
    // data/save.json; returns what the steps printed. A failing step fails the test.
    std::string Run(const std::string& steps);
    // The player as the last Run saved it.
    game::PlayerData Saved() const;
    // Restarts the server with its schedule, the entries of `activity` changed by `edit`.
    void ServeActivity(int activity, const std::function<void(nlohmann::json& entry)>& edit);
    // `activity` as it stands a minute after a week's run ended.
    void ServeEndedActivity(int activity);
    // The same, `activity` carrying `param`.
    void ServeActivityParam(int activity, const std::string& param);
    // Leaves only `activities` in the server's schedule and starts the server again over it.
    void KeepActivities(const std::set<int>& activities);
    // Requests the server received on `path`, in arrival order.
    std::vector<devserver::RecordedRequest> RequestsTo(const std::string& path) const;
    // Closes the pop-ups the start shows, the last one first, as a player does; each closed
    // one's name goes to startPopUps_. When the queue waits for the player, they take a step of
    // their own between pop-ups.
    void CloseStartPopUps();
    // Runs until the panel shows (or, `shows` false, is gone); false when it did not within
    // `seconds`.
    bool PanelShows(const std::string& panel, double seconds, bool shows = true);
    // A step of the player's own: the settings opened and closed again, after which a waiting
    // pop-up may come.
    void TakeAPlayerStep();
    bool ShowedAtStart(const std::string& panel) const;
    // Boots from `save` into the game scene and closes the start's pop-ups; false when the game
    // scene never came.
    bool StartInTown(const game::PlayerData& save);
    // The script path of the HUD's button of `activity`; empty while it does not show.
    static std::string EventButtonPath(int activity);
    // Runs until `done` holds, closing whatever pop-up stands over the town (but `keep`) and
    // taking a step of the player's own when one waits behind a quiet town, as a player does;
    // false when it did not hold within `seconds`.
    bool MeetPopUpsUntil(const std::function<bool()>& done, double seconds, const std::string& keep = "");
    // The same until the panel shows in the game scene.
    bool WaitForPanel(const std::string& panel, double seconds = 40);
    // The script path of a node under the game canvas.
    static std::string ScriptPath(const engine::Node* node);
    // What shows over the town: the open panels and boards, by name.
    static std::set<std::string> ShownPanels();

    std::filesystem::path dir_;
    std::vector<std::string> startPopUps_;
    // Settings stored before the game starts (key, file), as `--put` does.
    std::vector<std::pair<std::string, std::string>> puts_;
    devserver::DevServer server_;
    std::unique_ptr<app::Host> host_;
};

}  // namespace testing_support
