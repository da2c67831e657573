#include "core/Game.h"

#include "engine/Node.h"

namespace game {

void Boot() {}

}  // namespace game
