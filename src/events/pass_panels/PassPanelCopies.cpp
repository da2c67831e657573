/*
 * Keeps a fixed table of pass panel settings keyed by activity and finds an entry by scanning it.
 */
#include "events/pass_panels/PassPanelCopies.h"

#include "engine/Log.h"

namespace game {

// Built on the first call and constant from then on, so a pointer into it stays good while the
// program runs.
const std::vector<PassPanelCopy>& PassPanelCopy::All() {
    static const std::vector<PassPanelCopy> all = {
        {1032, 905, "1032_2_", true, 344, false, false, false, "StartBtn", 20},
        {1046, 3099, "1046_2_", true, 360, false, false, false, "StartBtn", 20},
        {1038, 972, "1038_1_", true, 344, false, false, false, "StartBtn", 22},
        {1045, 3086, "1045_1_", true, 344, false, false, false, "StartBtn", 20},
        {1029, 852, "1029_2_", true, 360, false, true, true, "CollectBtn", 20},
        {1031, 870, "1031_2_", true, 360, false, true, false, "CollectBtn", 20},
        {1020, 646, "1020_1_", false, 358, true, true, true, "CollectBtn", 20},
    };
    return all;
}

// Activity 1038 gives the third entry; an unknown one logs a warning and gives null.
const PassPanelCopy* PassPanelCopy::Find(int activity) {
    for (const PassPanelCopy& copy : All())
        if (copy.Activity == activity) return &copy;
    engine::Log::Warning("PassPanelCopy: activity ", activity, " has no pass panel");
    return nullptr;
}

}  // namespace game
