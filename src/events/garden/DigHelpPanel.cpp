/*
 * Fills the five help texts from the row's text numbers and wires the close button.
 */
#include "events/garden/DigHelpPanel.h"

#include <array>

#include "engine/Node.h"
#include "events/garden/DigRow.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {

void DigHelpPanel::AwakeInit() {
    static constexpr std::array<const char*, 5> kTexts{"bg/TitleText", "bg/Desc1Text", "bg/Desc2Text", "bg/Desc3Text",
                                                        "bg/Desc4Text"};
    // Texts and rows are paired by position: kTexts[0], the title, takes helpRows[0]. The row must
    // therefore list its numbers in this order and hold at least five.
    for (size_t i = 0; i < kTexts.size(); ++i)
        NodeLookup::Write(NodeLookup::TextAt(*node(), kTexts[i], row_->helpPanel), StoreUi::Text(*this, row_->helpRows[i]));
    if (engine::Node* close = node()->Find("bg/CloseBtn")) ListenTo(*close, [this] { OnClickedCloseBtn(); });
}

}  // namespace game
