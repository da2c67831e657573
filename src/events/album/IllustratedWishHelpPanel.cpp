/*
 * Shows a fixed help page: AwakeInit writes the texts once, and both buttons close the panel.
 */
#include "events/album/IllustratedWishHelpPanel.h"

#include "engine/Node.h"
#include "events/album/AlbumView.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedWishHelpPanel";
// Pairs each label's path with its text row. A new label needs an entry here to be written and one
// in Parts to be listed there.
constexpr std::pair<const char*, int> kTexts[] = {{"bg/Btn/BtnText", 33},
                                                  {"bg/DescText1", 801},
                                                  {"bg/DescText2", 802},
                                                  {"bg/DescText3", 803},
                                                  {"bg/DescText4", 804}};

}  // namespace

const PartTable<IllustratedWishHelpPanel>& IllustratedWishHelpPanel::Parts() {
    using P = IllustratedWishHelpPanel;
    // Built on the first call and shared by later ones, since it is a function-local static.
    static const PartTable<P> table(kOwner, {
        PathPart<P>("bg/Btn/BtnText", PartKind::Text), PathPart<P>("bg/DescText1", PartKind::Text),
        PathPart<P>("bg/DescText2", PartKind::Text), PathPart<P>("bg/DescText3", PartKind::Text),
        PathPart<P>("bg/DescText4", PartKind::Text),
        ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedWishHelpPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // These labels have no member pointers; each is found by path, written and then forgotten.
    for (const auto& [path, row] : kTexts) NodeLookup::WriteText(node()->Find(path), AlbumView::Text(*this, row));
}

void IllustratedWishHelpPanel::Init(const std::any&) { ShowAni(); }

}  // namespace game
