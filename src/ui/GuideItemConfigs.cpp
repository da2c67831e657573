#include "ui/GuideItemConfigs.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace game {

GuideItemConfigs GuideItemConfigs::FromJson(const nlohmann::json& row, int step) {
    GuideItemConfigs c;
    const engine::TreeRead read = engine::Json::ReadTree(row, c);
    if (!read.shaped) engine::Log::Warning("GuideConfigs: step ", step, " is not an object; it shows nothing");
    else if (read.rejected > 0)
        engine::Log::Warning("GuideConfigs: step ", step, " has ", read.rejected, " field(s) of the wrong shape, first ",
                             read.firstRejected, "; the new-row values stay");
    return c;
}

void GuideItemConfigs::PointAt(engine::Node& control, const engine::Node& space, engine::Vec3 offset) {
    UpTransfrom = control.handle();
    FingerPosition = space.InverseTransformPoint(control.position()) + offset;
}

}  // namespace game
