/*
 * Binds the rules panel's five texts by path, fills each with the language row at the same index
 * of Rows(), and wires the close button.
 */
#include "events/common/BinggoInfoPanel.h"

#include <array>

#include "engine/Node.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {
void BinggoInfoPanel::AwakeInit() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "BinggoInfoPanel";
    const std::array<engine::Text**, 5> texts{&TitleText, &Desc1Text, &Desc2Text, &Desc3Text, &Desc4Text};
    const std::array<const char*, 5> paths{"bg/TitleText", "bg/Desc1Text", "bg/Desc2Text", "bg/Desc3Text", "bg/Desc4Text"};
    // Read here rather than in a constructor, so a derived panel's override supplies the rows.
    const std::array<int, 5> rows = Rows();
    for (size_t i = 0; i < texts.size(); ++i) {
        *texts[i] = NodeLookup::TextAt(root, paths[i], kOwner);
        NodeLookup::Write(*texts[i], StoreUi::Text(*this, rows[i]));
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void BinggoInfoPanel::Init(const std::any&) { ShowAni(); }

}  // namespace game
