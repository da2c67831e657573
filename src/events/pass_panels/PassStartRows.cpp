/*
 * Tells the pass events' start panels apart through one constant row per panel. The three two-mode
 * rows take title and caption from the per-mode fields and leave titleRow and btnRow at 0, while
 * the five one-mode rows do the reverse. The dig boards' rows end with a function that reads the
 * guide flag from the player's own record.
 */
#include "events/pass_panels/PassStartRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/GardenData.h"
#include "core/data/PlayerData.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using A = Activity;

// The row stores a function and not a value, so the flag is read from the player's record at the
// moment of asking.
bool GardenGuide() { return RecordOf(Player().GardenData).IsGuide; }
bool SearchGuide() { return RecordOf(Player().SearchData).IsGuide; }
bool ArchaeologyGuide() { return RecordOf(Player().ArchaeologyData).IsGuide; }

// Initialisers are positional and must follow the field order of PassStartRow, since two swapped
// text rows would still compile. For Cake, 0, 900, 901, 903, 0 are title, three descriptions and
// button; 899 and 360 serve the start mode, 902 and 11 the complete mode.
const PassStartRow kRows[] = {
    {"CakeStartPanel", Id(A::Cake), true, 0, 900, 901, 903, 0, 899, 360, 902, 11, "bg/img4", false,
     146, StartFinger::AsConfigured, &CanvasMgr::ShowCakePanel, false},
    {"DinosaurStartPanel", Id(A::Dinosaur), true, 0, 3095, 901, 3098, 0, 3094, 360, 3094, 236,
     "BlackBg", true, 240, StartFinger::AsConfigured, &CanvasMgr::ShowDinosaurPanel, false},
    {"JigsawStartPanel", Id(A::Jigsaw), true, 0, 968, 901, 971, 0, 967, 360, 970, 11, "BlackMask",
     false, 166, StartFinger::BelowButton, &CanvasMgr::ShowJigsawPanel, false},
    {"FarmStartPanel", Id(A::Farm), false, 3074, 3075, 901, 0, 360, 0, 0, 0, 0, nullptr, false, 225,
     StartFinger::BelowButton, &CanvasMgr::ShowFarmPanel, true},
    {"FishingStartPanel", Id(A::Fishing), false, 810, 811, 812, 0, 813, 0, 0, 0, 0, nullptr, false,
     131, StartFinger::OnButton, &CanvasMgr::ShowFishingPanel, false},
    // Garden's start shares tutorial step 131 with Fishing's.
    {"GardenStartPanel", Id(A::Garden), false, 872, 873, 377, 0, 378, 0, 0, 0, 0, nullptr, false, 131,
     StartFinger::OnButton, &CanvasMgr::ShowGardenPanel, false, &GardenGuide},
    {"SearchStartPanel", Id(A::Search), false, 941, 942, 377, 0, 378, 0, 0, 0, 0, nullptr, false, 153,
     StartFinger::OnButton, &CanvasMgr::ShowSearchPanel, false, &SearchGuide},
    {"ArchaeologyStartPanel", Id(A::Archaeology), false, 576, 577, 901, 0, 233, 0, 0, 0, 0, nullptr, false, 191,
     StartFinger::OnButton, &CanvasMgr::ShowArchaeologyPanel, false, &ArchaeologyGuide},
};

}  // namespace

std::span<const PassStartRow> PassStartRows::All() { return kRows; }

}  // namespace game
