/*
 * Offers the expansion item for use and pays it out as a backpack slot. Show wraps the item's
 * removal in a callback and hands it to the panel manager; Init keeps that callback in Call, and
 * the two buttons either run it or drop it. An empty Call means there is nothing left to use.
 */
#include "board/BackpackExpansionPanel.h"

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<BackpackExpansionPanel>& BackpackExpansionPanel::Parts() {
    using P = BackpackExpansionPanel;
    static const PartTable<P> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/UseBtn/Btn1Text", &P::Btn1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/CloseBtn/Btn2Text", &P::Btn2Text, PartKind::Text),
        ButtonPart<P>("bg/UseBtn", &P::OnClickedUseBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void BackpackExpansionPanel::Show(CanvasMgr* mgr, CheckerboardPanel& board, Piece& piece) {
    if (!mgr) return engine::Log::Warning("BackpackExpansionPanel: no panel manager; the expansion item stays");
    const engine::Handle<CheckerboardPanel> b = board.handle<CheckerboardPanel>();
    const engine::Handle<Piece> held = piece.handle<Piece>();
    // The callback runs only when the use button is hit, and by then the board or the piece may be
    // gone. It holds handles rather than references, and a piece already marked destroyed is left
    // alone.
    mgr->ShowBackpackExpansionPanel([b, held] {
        CheckerboardPanel* owner = b.get();
        Piece* p = held.get();
        if (!owner || !p || p->IsDestroy) return;
        owner->DeleteIndex(p->Data.Index, true);
        owner->SetChooseIndex(-1);
        p->Destroy();
    });
}

void BackpackExpansionPanel::AwakeInit() {
    // Binding comes first because it fills the text pointers written to below.
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow));
    NodeLookup::Write(Btn1Text, PanelParts::Text(mgr, kUseRow));
    NodeLookup::Write(Btn2Text, PanelParts::Text(mgr, kCloseRow));
}

void BackpackExpansionPanel::Init(const std::any& data) {
    ShowAni();
    // The pointer form of any_cast gives null instead of throwing when the data holds another
    // type; Call is then empty and the use button does nothing.
    const auto* call = std::any_cast<std::function<void()>>(&data);
    Call = call ? *call : nullptr;
}

void BackpackExpansionPanel::OnClickedUseBtn() {
    // Taken first: one item gives one slot, however often the button is hit while closing.
    std::function<void()> call = std::move(Call);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    Call = nullptr;
    if (!call) return;
    call();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kUsedToast);
    KnapsackData& backpack = RecordOf(PlayerDataManager::playerData().KnapsackData);
    ++backpack.Count;
    ++backpack.Additional;
    PlayerDataManager::Save();
    BasePanel::OnClickedCloseBtn();
}

void BackpackExpansionPanel::OnClickedCloseBtn() {
    Call = nullptr;
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
