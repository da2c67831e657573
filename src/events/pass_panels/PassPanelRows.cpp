/*
 * Finds a pass panel's settings by activity; the pointer leads into the shared table, not to a
 * copy.
 */
#include "events/pass_panels/PassPanelRows.h"

#include "engine/Log.h"

namespace game {

const PassPanelRow* PassPanelRow::Find(int activity) {
    for (const PassPanelRow& copy : All())
        if (copy.Activity == activity) return &copy;
    engine::Log::Warning("PassPanelRow: activity ", activity, " has no pass panel");
    return nullptr;
}

}  // namespace game
