/*
 * Builds purchase tags: activity 1032 with price id 7 gives "1032_3_7".
 */
#include "events/pass_panels/PassWelfareRows.h"

namespace game {

std::string PassWelfareRow::Tag(int priceId) const { return std::to_string(activity) + "_3_" + std::to_string(priceId); }

}  // namespace game
