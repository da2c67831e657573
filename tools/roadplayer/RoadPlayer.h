#pragma once

#include <cstdint>
#include <iosfwd>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "roadplayer/GuideFollower.h"
#include "roadplayer/ScreenReading.h"

namespace app {
class Host;
}
namespace devserver {
class DevServer;
}
namespace game {
class GameDataMgr;
struct MergeItemInfoExcelItem;
}

namespace roadplayer {

struct RoadOptions {
    uint32_t seed = 1;
    int maxSittings = 200;
    int goalMission = 6010;  // the run ends once this mission is bought...
    int goalLevel = 5;       // ...and this level is reached
    double secondsBetweenSittings = 600;
    std::filesystem::path workDir;  // server database and player data; made and removed by the run
    std::ostream* trace = nullptr;  // every step and what it printed, when set
};

// What a run reached and when: the sitting (from 1) in which each mission was bought and each
// level reached, and every fault the player noticed.
struct RoadFigures {
    std::map<int, int> missionBoughtAt;
    std::map<int, int> levelReachedAt;
    std::vector<std::string> faults;
    int sittings = 0;
    int ordersHandedIn = 0;
    int coinsFromOrders = 0;
    int mission = 0;  // the mission open at the end
    int level = 0;
    bool reachedGoal = false;
};

// A patient player of the main road: from a new game with story scenes on, it drives the whole
// game headless through the runner's steps, against a local game server of its own, one sitting
// every ten minutes of clock. It watches each story to its end and follows each tutorial step.
class RoadPlayer {
public:
    explicit RoadPlayer(RoadOptions options);
    ~RoadPlayer();
    RoadPlayer(const RoadPlayer&) = delete;
    RoadPlayer& operator=(const RoadPlayer&) = delete;

    RoadFigures Play();

private:
    bool Boot();
    void Sitting();
    // Lets a playing story run to its end, tapping through its dialogue; a story that stops
    // with nothing to tap is a fault.
    void WatchStory();
    // Story, tutorial steps and pop-ups, until the screen is the player's again.
    void Clear();
    void FollowGuide();
    void CloseWhatPopsUp();
    void ShowBoard();
    bool HandInAnOrder();
    bool BuyMission();
    bool EmptyChest();
    bool MergeAPair();
    const game::MergeItemInfoExcelItem* NextInChain(const game::MergeItemInfoExcelItem& row) const;
    bool TapSomething();
    // In a hidden-object scene: the tutorial's button, else the next object tapped where it stands.
    bool FindAnObject();
    void CheckSave();
    std::string Steps(const std::string& steps);
    bool WaitUntil(const std::function<bool()>& shown, double capSeconds);
    bool Shows(const std::string& path);
    bool Settled();
    bool WaitForLanding();
    Seen Look(const std::string& path);
    Board ReadBoard();
    int Number(const std::string& path);
    void Fault(const std::string& what);
    static std::string ReadFile(const std::filesystem::path& file);

    RoadOptions options_;
    RoadFigures figures_;
    std::unique_ptr<devserver::DevServer> server_;
    std::unique_ptr<app::Host> host_;
    std::unique_ptr<game::GameDataMgr> tables_;
    std::unique_ptr<GuideFollower> guide_;
    std::vector<int> wanted_;
    std::set<int> idle_;      // cells whose tap changed nothing this sitting
    std::set<int> unmoved_;   // cells whose drag changed nothing this sitting
    int selected_ = -1;
    int sitting_ = 0;
    int clockOffset_ = 0;
    int guideSittings_ = 0;
    int stalledGuide_ = -1;  // a step the player found nothing to press on
    int missedTaps_ = 0;  // taps in a row that left a done order on the strip
};

}  // namespace roadplayer
