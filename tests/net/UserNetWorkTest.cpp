/*
 * Checks that SetPeak and SetTeamId derive the same team_id from the mission cap and hold it
 * within the range of int.
 */
#include "net/UserNetWork.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/ConfigMgr.h"

namespace {

TEST(UserNetWorkTest, ThePeakTeamIsTheMissionCapTimesAThousandClampedTo32Bits) {
    const int saved = game::ConfigMgr::MaxMissionId;
    // 2,147,483 * 1000 still fits below 2,147,483,647; a cap one higher gives 2,147,484,000 and is
    // cut to the maximum.
    const struct {
        int cap;
        int team;
    } cases[] = {
        {7000, 7'000'000},
        {2'147'483, 2'147'483'000},
        {2'147'484, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-3'000'000, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        game::ConfigMgr::MaxMissionId = c.cap;
        game::UserNetWork peak(1);
        peak.SetPeak(5);
        game::UserNetWork team(1);
        team.SetTeamId();
        EXPECT_EQ(peak.team_id, c.team) << c.cap;
        EXPECT_EQ(team.team_id, c.team) << c.cap;
        EXPECT_EQ(peak.user_current_integral, 5);
    }
    // The cap is static and outlives this test, so later tests need the old value back.
    game::ConfigMgr::MaxMissionId = saved;
}

}  // namespace
