/*
 * Shows what one cell pays and takes its hand-in. AwakeInit binds the nodes and writes the fixed
 * texts, DataInit fills in the rewards and the cell, and Init chooses the grey or the active view.
 * The submit button passes that same cell and those rewards to MagicEvent::HandIn. The inherited
 * hideCall is left for the close only when the hand-in succeeds; the other ways out clear it
 * first.
 */
#include "events/magic/MagicRewardPanel.h"

#include <string>

#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/MagicData.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/magic/MagicEvent.h"
#include "events/magic/MagicPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// Row 424 is the rating prompt's button; the hand-in reads its own row.
constexpr int kHandInRow = 68001;

}  // namespace

const PartTable<MagicRewardPanel>& MagicRewardPanel::Parts() {
    using P = MagicRewardPanel;
    using engine::Text;
    // bg/Btn is listed as a node, which Init shows or hides, and again for its click. The icon and
    // text paths under Item fill no member: DataInit looks them up in each slot, so the names must
    // agree.
    static const PartTable<P> table(
        "MagicRewardPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Gray/GrayText", &P::GrayText, PartKind::Text), NodePart("bg/Content", &P::Content),
         NodePart("bg/Content/Item", &P::Item), ComponentPart<engine::Image>("bg/Icon", &P::Icon, PartKind::Image),
         NodePart("bg/Gray", &P::Gray), NodePart("bg/Btn", &P::Btn), NodePart("bg/Complete", &P::Complete),
         PathPart<P>("bg/Content/Item/icon", PartKind::Image), PathPart<P>("bg/Content/Item/text", PartKind::Text),
         ButtonPart("bg/Btn", &P::OnClickedSubmitBtn), ButtonPart("bg/HideBtn", &P::OnClickedHideBtn),
         ButtonPart("bg/Icon", &P::OnClickedInfoPanel)});
    return table;
}

void MagicRewardPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 680));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, 18));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kHandInRow));
    NodeLookup::Write(GrayText, PanelParts::Text(mgr, kHandInRow));
}

void MagicRewardPanel::Init(const std::any& data) {
    const bool* flag = std::any_cast<bool>(&data);
    // Data that is empty or holds something other than a bool gives a null flag, and the panel is
    // then grey with no hand-in on offer.
    const bool isGray = !flag || *flag;
    ShowAni();
    NodeLookup::Show(Gray, isGray);
    NodeLookup::Show(Btn, !isGray);
    NodeLookup::Show(Complete, !isGray);
    UserOperateData& operate = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    // The guide step needs magic2 set and magic1 clear, and magic2 is cleared and saved before the
    // step opens. Without a canvas manager the flag stays set for a later opening.
    if (!operate.magic2 || operate.magic1 || !mgr) return;
    operate.magic2 = false;
    PlayerDataManager::Save();
    mgr->ShowGuidePanel(MagicEvent::kRewardGuideStep);
}

void MagicRewardPanel::DataInit(std::vector<CommodityItem> rewards, int index) {
    Rewards = std::move(rewards);
    Index = index;
    const MagicData& data = MagicEvent::Data();
    if (Icon && index >= 0 && index < static_cast<int>(data.Items.size()))
        MagicEvent::SetItemIcon(Icon, data.Items[static_cast<size_t>(index)], kIconBox);
    if (!Content || !Item) return;
    // Item is itself a child of Content and serves as the first slot, so three rewards need two
    // copies.
    while (Content->children().size() < Rewards.size()) {
        engine::Node* copy = engine::Node::Instantiate(*Item, Content);
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({});
    }
    const UtilTools& tools = UtilTools::getInstance();
    // Centres the row on Content's origin: three rewards sit at -156, 0 and 156, two at -78 and
    // 78.
    const float first = -(static_cast<float>(Rewards.size()) - 1) * kSlot / 2;
    for (size_t i = 0; i < Content->children().size(); ++i) {
        engine::Node* slot = Content->children()[i].get();
        // Slots left over from a longer list are hidden, not destroyed.
        slot->SetActive(i < Rewards.size());
        if (i >= Rewards.size()) continue;
        slot->SetLocalPosition({first + static_cast<float>(i) * kSlot, 0, 0});
        auto* icon = NodeLookup::At<engine::Image>(*slot, "icon", "MagicRewardPanel");
        tools.SetSprite(icon, Rewards[i]);
        UtilTools::SetAdaptIconSize(icon, {kSlotIcon, kSlotIcon});
        UtilTools::SetText(NodeLookup::TextAt(*slot, "text", "MagicRewardPanel"), Rewards[i], "");
    }
    Content->SetSize({static_cast<float>(Rewards.size()) * kSlot, kSlot});
}

// Taken, recorded and paid in one save; without a piece to take nothing is paid and the board
// plays nothing.
void MagicRewardPanel::OnClickedSubmitBtn() {
    if (!NodeLookup::IsShown(Btn)) return;
    if (!MagicEvent::HandIn(Index, Rewards)) {
        hideCall = nullptr;
        const CanvasMgr* mgr = canvasMgr();
        if (auto* board = mgr ? dynamic_cast<MagicPanel*>(mgr->GetPanel(MagicEvent::kPanel)) : nullptr) board->RefreshCells();
    }
    // Calls the base close directly: this class's own OnClickedCloseBtn goes through
    // OnClickedHideBtn, which would clear hideCall after a successful hand-in.
    BasePanel::OnClickedCloseBtn();
}

void MagicRewardPanel::OnClickedHideBtn() {
    hideCall = nullptr;
    BasePanel::OnClickedCloseBtn();
}

void MagicRewardPanel::OnClickedInfoPanel() {
    const MagicData& data = MagicEvent::Data();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (board && Index >= 0 && Index < static_cast<int>(data.Items.size()))
        BoardPanels::ShowInfoPanel(*board, data.Items[static_cast<size_t>(Index)], 1);
}

}  // namespace game
