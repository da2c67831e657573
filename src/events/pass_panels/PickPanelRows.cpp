/*
 * Looks up a pick shop's row by activity number, first match first; an unknown activity logs a
 * warning and gives null.
 */
#include "events/pass_panels/PickPanelRows.h"

#include "engine/Log.h"

namespace game {

const PickPanelRow* PickPanelRow::Find(int activity) {
    for (const PickPanelRow& copy : All())
        if (copy.Activity == activity) return &copy;
    engine::Log::Warning("PickPanelRow: activity ", activity, " has no pick shop");
    return nullptr;
}

}  // namespace game
