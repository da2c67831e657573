/*
 * A distinct row type with exactly the fields of BoardEventTaskExcelItem.
 */
#pragma once

#include "core/BoardEventTaskExcelItem.h"

namespace game {

struct EasterTaskItemInfoExcelItem : BoardEventTaskExcelItem {};

}  // namespace game
