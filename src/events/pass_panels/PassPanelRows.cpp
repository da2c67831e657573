#include "events/pass_panels/PassPanelRows.h"

#include "core/Activity.h"
#include "engine/Log.h"

namespace game {

using A = Activity;

const std::vector<PassPanelRow>& PassPanelRow::All() {
    static const std::vector<PassPanelRow> all = {
        {Id(A::Cake), 905, kActivityPrefix<A::Cake, 2>, true, 344, false, false, false, "StartBtn", 20},
        {Id(A::Dinosaur), 3099, kActivityPrefix<A::Dinosaur, 2>, true, 360, false, false, false, "StartBtn", 20},
        {Id(A::Jigsaw), 972, kActivityPrefix<A::Jigsaw, 1>, true, 344, false, false, false, "StartBtn", 22},
        {Id(A::Farm), 3086, kActivityPrefix<A::Farm, 1>, true, 344, false, false, false, "StartBtn", 20},
        {Id(A::Fishing), 852, kActivityPrefix<A::Fishing, 2>, true, 360, false, true, true, "CollectBtn", 20},
        {Id(A::Maze), 870, kActivityPrefix<A::Maze, 2>, true, 360, false, true, false, "CollectBtn", 20},
        {Id(A::Treasuremap), 646, kActivityPrefix<A::Treasuremap, 1>, false, 358, true, true, true, "CollectBtn", 20},
    };
    return all;
}

const PassPanelRow* PassPanelRow::Find(int activity) {
    for (const PassPanelRow& copy : All())
        if (copy.Activity == activity) return &copy;
    engine::Log::Warning("PassPanelRow: activity ", activity, " has no pass panel");
    return nullptr;
}

}  // namespace game
