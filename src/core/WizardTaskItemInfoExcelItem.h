/*
 * Gives the base record a distinct type without adding members.
 */
#pragma once

#include "core/BoardEventTaskExcelItem.h"

namespace game {

struct WizardTaskItemInfoExcelItem : BoardEventTaskExcelItem {};

}  // namespace game
