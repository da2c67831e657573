/*
 * Binds the help panel's labels and close button once, and gives each label its language row.
 * Nothing here depends on the data the panel is opened with.
 */
#include "events/pass_boards/fishing/FishingHelpPanel.h"

#include <utility>

#include "engine/Text.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<FishingHelpPanel>& FishingHelpPanel::Parts() {
    using P = FishingHelpPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc4Text", &P::Desc4Text, PartKind::Text),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void FishingHelpPanel::AwakeInit() {
    // Binding comes first because SetTexts is handed the label pointers by value, and they are
    // null until then.
    Parts().Bind(*this, *node());
    SetTexts({{TitleText, 296}, {Desc1Text, 821}, {Desc2Text, 822}, {Desc3Text, 823}, {Desc4Text, 88}});
}

}  // namespace game
