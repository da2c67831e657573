/*
 * Base row behaviour that stores its index and ignores the data.
 */
#include "ui/SlideItem.h"

namespace game {

void SlideItem::Init(int index, const std::any&) { Index = index; }

}  // namespace game
