/*
 * Fills one row of the ranking's scrolling list, finding its nodes on the first Init and only
 * rewriting them on later ones. Person and rewards come from the helpers the podium also uses.
 */
#include "events/peak/PeakItem.h"

#include <string>
#include <utility>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/PeakConfigs.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakPerson.h"
#include "events/peak/PeakRules.h"
#include "net/WorldRankUser.h"
#include "ui/NodeLookup.h"

namespace game {

void PeakItem::Bind() {
    // exchange returns the old flag, so only the first call passes.
    if (std::exchange(bound_, true)) return;
    const engine::Node& root = *node();
    constexpr const char* kOwner = "PeakItem";
    RankingText = NodeLookup::TextAt(root, "RankingText", kOwner);
    CountText = NodeLookup::TextAt(root, "CountText", kOwner);
    NameText = NodeLookup::TextAt(root, "NameText", kOwner);
    Head = NodeLookup::At<engine::Image>(root, "Head", kOwner);
    Frame = NodeLookup::At<engine::Image>(root, "Frame", kOwner);
    // Icon0 to Icon2, counted from 0, unlike the panel's own slots, which start at icon1.
    for (int k = 0; k < kSlots; ++k) Icon[static_cast<size_t>(k)] = NodeLookup::NodeAt(root, "Icon" + std::to_string(k), kOwner);
}

void PeakItem::Init(int index, const std::any& data) {
    SlideItem::Init(index, data);
    Bind();
    const auto* row = std::any_cast<WorldRankUser>(&data);
    // Data of another type leaves the row as it was.
    if (!row) return;
    // The list starts after the podium: index 0 is place 4, index 149 place 153.
    const int rank = index + PeakRules::kPodium + 1;
    const PeakPerson person = PeakPerson::Of(*row);
    NodeLookup::Write(RankingText, rank);
    NodeLookup::Write(CountText, person.points);
    NodeLookup::Write(NameText, person.name);
    person.ShowPictures(Head, Frame);
    ShowBandRewards(PeakEvent::Bands().Band(rank), Icon.data(), kSlots, kSlotFit);
}

}  // namespace game
