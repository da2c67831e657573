#pragma once

#include "ui/PanelSkeleton.h"

namespace game {

// An event's own figure: the shipped skeleton "skeleton/<name>.json" on a node of its panel or
// card, loaded the first time the node asks (the panels' loader).
using EventSkeleton = PanelSkeleton;

}  // namespace game
