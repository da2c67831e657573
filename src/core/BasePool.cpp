#include "core/BasePool.h"

namespace game {

void BasePool::CreateInit(int /*index*/) {}

}  // namespace game
