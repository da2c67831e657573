/*
 * Supplies the shared paid-and-free pack panel with the archaeology welfare offer's row.
 */
#include "events/archaeology/ArchaeologyWelfarePanel.h"

#include "events/archaeology/ArchaeologyOffers.h"

namespace game {

const PaidFreePackRow& ArchaeologyWelfarePanel::Row() const { return ArchaeologyOffers::Welfare(); }

}  // namespace game
