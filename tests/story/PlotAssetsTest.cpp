/*
 * Loads the shipped plots from the asset folder and checks the rules a plot must keep in order to
 * run. Each step in its Begin and Finish lists needs exactly one action that reports completion,
 * which CallingActions counts. Along the way the camera moves are sorted into four kinds, and the
 * shipped plots together must use them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/Node.h"
#include "engine/Resources.h"
#include "story/MissionPlotEdit.h"
#include "story/StoryRegistry.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace story_test {
namespace {

// How many of a step's actions report that the plot moves on.
int CallingActions(const game::PlotEdit& s) {
    // An action counts only when its own switch is on; an IsCall left in a disabled action is
    // ignored.
    int n = 0;
    auto any = [](const auto& list) {
        int calls = 0;
        for (const auto& r : list) calls += r.IsCall;
        return calls;
    };
    if (s.IsMask) n += s.Mask.IsCall;
    if (s.IsBubble) n += any(s.Bubble);
    if (s.IsWalk) n += any(s.Walk);
    if (s.IsCharacter) n += any(s.Character);
    if (s.IsBuild) n += any(s.Build);
    // Only the last line can end a dialogue step, so IsCall on an earlier line doesn't count. An
    // empty dialogue adds 0.
    if (s.IsDialogue) n += !s.Dialogue.empty() && s.Dialogue.back().IsCall;
    if (s.IsPhoto) n += s.Photo.IsCall;
    if (s.IsRepair) n += s.RepairData.IsCall;
    // These two have no IsCall of their own and report whenever they are switched on.
    n += s.IsVibrate + s.IsBlackNextDay;
    return n;
}

class PlotAssetsTest : public testing_support::EngineTest {};

TEST_F(PlotAssetsTest, EveryShippedPlotLoadsAndEachStepHasOneCallingAction) {
    game::StoryRegistry::Register();
    // Emptied so that the plots are built from their files here and any loading problem reaches
    // the log.
    engine::Resources::ClearCache();
    std::set<std::string> used;
    int plots = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(MG_ASSET_DIR) / "plot")) {
        const std::string name = "plot/" + file.path().stem().string();
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        const auto tree = engine::Resources::LoadPrefab(name);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(log.Problems(), 0);
        const auto* plot = tree->GetComponent<game::MissionPlotEdit>();
        ASSERT_NE(plot, nullptr);
        ++plots;
        for (const auto* list : {&plot->Begin, &plot->Finish})
            for (const game::PlotEdit& step : *list) {
                // With 0 nothing would ever move the plot past this step.
                EXPECT_EQ(CallingActions(step), 1);
                const auto& c = step.Camera;
                if (c.IsNone()) continue;
                // No character and a zero position is a zoom in place.
                if (c.Type == game::CharacterType::None) used.insert(c.Position == engine::Vec3{} ? "zoom" : "point");
                else used.insert(c.OrthographicSize != 0 ? "follow sized" : "follow");
            }
    }
    // Guards against a nearly empty folder, where the loop would pass without checking much.
    EXPECT_GE(plots, 4);
    EXPECT_EQ(used, (std::set<std::string>{"follow", "follow sized", "point", "zoom"}));
}

}  // namespace
}  // namespace story_test
