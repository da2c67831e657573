#pragma once

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace game {
class BuildMgr;
class CameraMgr;
class RoleMgr;
class SceneMgr;
}  // namespace game

namespace town_test {

// The town's scene objects from the shipped assets on a fresh player, a 9:16 screen and a
// bundle count the test sets; panel openers are recorded instead of opened.
class TownFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    game::CameraMgr& camera() const;
    game::SceneMgr& scene() const;
    game::BuildMgr& build() const;
    game::RoleMgr& roles() const;

    int bundleCount_ = 13;
    std::vector<std::string> opened_;  // what the town asked to open, in order
};

}  // namespace town_test
