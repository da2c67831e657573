/*
 * Builds one tutorial step from its JSON row, and aims a step at a live control.
 */
#include "ui/GuideItemConfigs.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

GuideItemConfigs GuideItemConfigs::FromJson(const nlohmann::json& row, int step) {
    GuideItemConfigs c;
    if (!row.is_object()) {
        engine::Log::Warning("GuideConfigs: step ", step, " is not an object; it shows nothing");
        return c;
    }
    const engine::TreeRead read = engine::Json::ReadTree(row, c);
    if (read.rejected > 0)
        engine::Log::Warning("GuideConfigs: step ", step, " has ", read.rejected, " field(s) of the wrong shape, first ",
                             read.firstRejected, "; they keep their new-row values");
    return c;
}

void GuideItemConfigs::PointAt(engine::Node& control, const engine::Node& space, engine::Vec3 offset) {
    UpTransfrom = control.handle();
    // The offset is added after the conversion, so it is in the local units of space. This is a
    // snapshot: if the control moves later, the finger does not follow until PointAt runs again.
    FingerPosition = space.InverseTransformPoint(control.position()) + offset;
}

}  // namespace game
