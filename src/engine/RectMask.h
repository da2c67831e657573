#pragma once

#include "engine/Clipper.h"

namespace engine {

// Clips its children to its node's rect, with no graphic of its own.
class RectMask : public Clipper {};

}  // namespace engine
