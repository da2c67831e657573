/*
 * Binds the panel's texts and buttons by path and fills five texts from the language table; OkBtn
 * and CloseBtn both run the inherited close handler.
 */
#include "store/season/FeierPassInfoPanel.h"

#include <array>
#include <utility>

#include "engine/Text.h"
#include "store/StoreUi.h"

namespace game {
namespace {

// Each path is paired with its language row and also listed in Parts, so a renamed node needs both
// changed.
constexpr std::array<std::pair<const char*, int>, 5> kTexts{{
    {"bg/TitleText", 296}, {"bg/Desc1Text", 297}, {"bg/Desc2Text", 298}, {"bg/Desc3Text", 292}, {"bg/OkBtn/OkBtnText", 236}}};

}  // namespace

const PartTable<FeierPassInfoPanel>& FeierPassInfoPanel::Parts() {
    using P = FeierPassInfoPanel;
    // Built on the first call and shared by all panels of this type.
    static const PartTable<P> table(kName, {PathPart<P>("bg/TitleText", PartKind::Text), PathPart<P>("bg/Desc1Text", PartKind::Text),
                                            PathPart<P>("bg/Desc2Text", PartKind::Text), PathPart<P>("bg/Desc3Text", PartKind::Text),
                                            PathPart<P>("bg/OkBtn/OkBtnText", PartKind::Text), ButtonPart<P>("bg/OkBtn", &P::OnClickedCloseBtn),
                                            ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void FeierPassInfoPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    for (const auto& [path, row] : kTexts) StoreUi::WriteAt(node(), path, StoreUi::Text(*this, row));
}

void FeierPassInfoPanel::Init(const std::any&) { ShowAni(); }

}  // namespace game
