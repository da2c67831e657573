/*
 * Drives a confirm dialog that previews what a tool does to an item: split it one level down or
 * raise it one level. AwakeInit binds the parts and sets the fixed labels, then DataInit stores
 * the two callbacks and fills the title and pictures for one item and tool. The buttons run those
 * callbacks, each cleared before it is called so that it fires at most once per DataInit.
 */
#include "board/DecomposePanel.h"

#include <utility>

#include "ui/PanelParts.h"
#include "core/MergeItemInfoExcelItem.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace game {
namespace {

constexpr int kSplitTool = 154;

// A null row leaves the image with the sprite it already had.
void Icon(engine::Image* image, const MergeItemInfoExcelItem* row) {
    if (!image || !row) return;
    image->SetSprite(row->Icon);
    image->SetNativeSize();
}

}  // namespace

const PartTable<DecomposePanel>& DecomposePanel::Parts() {
    using D = DecomposePanel;
    using engine::Image;
    using engine::Text;
    // Built on the first call and shared by every panel after that; the paths must match the node
    // names in the asset.
    static const PartTable<D> table(
        "DecomposePanel",
        {ComponentPart<Text>("bg/TitleText", &D::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &D::DescText, PartKind::Text),
         ComponentPart<Text>("bg/DetermineBtn/Btn1Text", &D::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/CloseBtn/Btn2Text", &D::Btn2Text, PartKind::Text), NodePart("bg/Add", &D::Add),
         NodePart("bg/Arrow", &D::Arrow), ComponentPart<Image>("bg/Icon1", &D::Icon1, PartKind::Image),
         ComponentPart<Image>("bg/Icon2", &D::Icon2, PartKind::Image), ComponentPart<Image>("bg/Icon3", &D::Icon3, PartKind::Image),
         ComponentPart<Image>("bg/Icon4", &D::Icon4, PartKind::Image), ButtonPart("bg/CloseBtn", &D::OnClickedCloseBtn),
         ButtonPart("bg/DetermineBtn", &D::OnClickedDetermineBtn)});
    return table;
}

void DecomposePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (DescText) DescText->SetText(PanelParts::Text(canvasMgr(), 434));
    // Row 219 reads "Use" and row 435 "Cancel": the first label is the confirm's.
    if (Btn1Text) Btn1Text->SetText(PanelParts::Text(canvasMgr(), 219));
    if (Btn2Text) Btn2Text->SetText(PanelParts::Text(canvasMgr(), 435));
}

void DecomposePanel::Init(const std::any&) { ShowAni(); }

void DecomposePanel::DataInit(int itemId, int propId, std::function<void()> success, std::function<void()> fail) {
    // The callbacks are stored before the row lookup, so the buttons still work when the item has
    // no row and the pictures are skipped.
    SuccessCall = std::move(success);
    FailCall = std::move(fail);
    const CanvasMgr* mgr = canvasMgr();
    const MergeItemInfoExcelItem* row = PanelParts::Row(mgr, itemId);
    if (!row) {
        engine::Log::Error("DecomposePanel: item ", itemId, " has no row; the panel shows no pictures");
        return;
    }
    Icon(Icon1, row);
    const bool split = propId == kSplitTool;
    if (TitleText) TitleText->SetText(PanelParts::Text(mgr, 436) + PanelParts::Text(mgr, split ? 154 : 152));
    // The neighbour in the same chain: an item at level 3 looks up level 2 for a split and level 4
    // for any other tool.
    const MergeItemInfoExcelItem* other = PanelParts::Row(mgr, row->MergeType, row->Level + (split ? -1 : 1));
    const MergeItemInfoExcelItem* prop = PanelParts::Row(mgr, propId);
    // A split shows the lower item twice, in Icon2 and Icon3; otherwise Icon2 is the tool and
    // Icon3 the higher item.
    Icon(Icon2, split ? other : prop);
    Icon(Icon3, other);
    Icon(Icon4, prop);
    // The arrow and the plus sign swap sides between the two modes.
    if (Arrow) Arrow->SetLocalPosition({split ? -100.0f : 100.0f, -6, 0});
    if (Add) Add->SetLocalPosition({split ? 100.0f : -100.0f, -6, 0});
}

void DecomposePanel::OnClickedDetermineBtn() {
    // The exchange empties the member first, so a second press during the call finds nothing to
    // run.
    if (auto call = std::exchange(SuccessCall, nullptr)) call();
    OnClickedCloseBtn();
}

void DecomposePanel::OnClickedCloseBtn() {
    if (auto fail = std::exchange(FailCall, nullptr)) fail();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
