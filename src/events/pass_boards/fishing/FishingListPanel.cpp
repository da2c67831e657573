/*
 * Builds a list with one row per configured milestone and fills each row with its number and
 * rewards. AwakeInit clones the template row until there are enough, then ItemInit fills them in
 * order. The rewards are computed from the player's level at that moment, and opening the panel
 * later does not refresh them.
 */
#include "events/pass_boards/fishing/FishingListPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<FishingListPanel>& FishingListPanel::Parts() {
    using P = FishingListPanel;
    using engine::Text;
    // The PathPart entries name nodes that have no field here; ItemInit finds its texts and slots
    // by name within each row.
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Content", &P::Content),
                NodePart("bg/Content/Item", &P::Item), PathPart<P>("bg/Content/Item/text"),
                PathPart<P>("bg/Content/Item/item1/text"), PathPart<P>("bg/Content/Item/item4/text"),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void FishingListPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetTexts({{TitleText, 819}, {DescText, 820}});
    if (!Content || !Item) return;
    const int rows = static_cast<int>(FishingConfigs::Shipped().Progress.size());
    // The template is itself a child of Content and serves as a row, so with no other children
    // five milestones need four clones. Cloning finishes before any row is filled, so copies start
    // from the untouched template.
    while (Content->childCount() < rows) {
        engine::Node* row = engine::Node::Instantiate(*Item, Content);
        row->SetLocalScale({1, 1, 1});
    }
    for (int i = 0; i < Content->childCount(); ++i) {
        engine::Node* row = Content->GetChild(i);
        if (i < rows) ItemInit(*row, i);
        else row->SetActive(false);
    }
}

// The index must lie within Progress, as it is not checked here. It counts from zero while the row
// shows it from one.
void FishingListPanel::ItemInit(engine::Node& row, int index) {
    row.SetActive(true);
    NodeLookup::WriteText(row.Find("text"), std::to_string(index + 1));
    const auto rewards =
        FishingRules::GetRewardList(FishingConfigs::Shipped().Progress[static_cast<size_t>(index)].Items, Player().Level);
    for (int j = 0; j < kSlots; ++j) {
        engine::Node* slot = row.Find("item" + std::to_string(j + 1));
        // With two rewards, item1 and item2 are shown and item3 and item4 hidden. Rewards past the
        // fourth have no slot and are not displayed.
        const bool shown = j < static_cast<int>(rewards.size());
        NodeLookup::Show(slot, shown);
        if (!slot || !shown) continue;
        const CommodityItem& reward = rewards[static_cast<size_t>(j)];
        if (auto* icon = slot->GetComponent<engine::Image>()) {
            UtilTools::getInstance().SetSprite(icon, reward);
            UtilTools::SetAdaptIconSize(icon, {100, 100});
        }
        engine::Node* text = slot->Find("text");
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, reward, "");
    }
}

}  // namespace game
