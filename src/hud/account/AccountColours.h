#pragma once

#include "engine/Math.h"

namespace game {

// An opaque colour from 0-255 channels, as the panels' colours are given.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace game
