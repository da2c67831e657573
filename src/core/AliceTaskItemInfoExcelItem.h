/*
 * Gives these task rows their own type, adding nothing to BoardEventTaskExcelItem.
 */
#pragma once

#include "core/BoardEventTaskExcelItem.h"

namespace game {

struct AliceTaskItemInfoExcelItem : BoardEventTaskExcelItem {};

}  // namespace game
