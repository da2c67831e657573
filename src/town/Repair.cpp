/*
 * Places the marker by setting its local position, scale and angle from the plot's data.
 */
#include "town/Repair.h"

#include "engine/Node.h"

namespace game {

void Repair::Init(const MissionRepairData& data) {
    node()->SetLocalPosition(data.Position);
    node()->SetLocalScale(data.Scale);
    node()->SetLocalEulerAngles(data.Angle);
}

}  // namespace game
