#include "events/pass_panels/PassPanelsRegistry.h"

namespace game {

void PassPanelsRegistry::Register() {}

}  // namespace game
