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

void Icon(engine::Image* image, const MergeItemInfoExcelItem* row) {
    if (!image || !row) return;
    image->SetSprite(row->Icon);
    image->SetNativeSize();
}

}  // namespace

void DecomposePanel::AwakeInit() {
    engine::Node* bg = node()->Find("bg");
    TitleText = PanelParts::Get<engine::Text>(bg, "TitleText");
    DescText = PanelParts::Get<engine::Text>(bg, "DescText");
    // Row 219 reads "Use" and row 435 "Cancel": the first label is the confirm's.
    Btn1Text = PanelParts::Get<engine::Text>(bg, "DetermineBtn/Btn1Text");
    Btn2Text = PanelParts::Get<engine::Text>(bg, "CloseBtn/Btn2Text");
    Add = bg ? bg->Find("Add") : nullptr;
    Arrow = bg ? bg->Find("Arrow") : nullptr;
    Icon1 = PanelParts::Get<engine::Image>(bg, "Icon1");
    Icon2 = PanelParts::Get<engine::Image>(bg, "Icon2");
    Icon3 = PanelParts::Get<engine::Image>(bg, "Icon3");
    Icon4 = PanelParts::Get<engine::Image>(bg, "Icon4");
    PanelParts::OnClick(bg, "CloseBtn", [this] { OnClickedCloseBtn(); });
    PanelParts::OnClick(bg, "DetermineBtn", [this] { OnClickedDetermineBtn(); });
    if (DescText) DescText->SetText(PanelParts::Text(canvasMgr(), 434));
    if (Btn1Text) Btn1Text->SetText(PanelParts::Text(canvasMgr(), 219));
    if (Btn2Text) Btn2Text->SetText(PanelParts::Text(canvasMgr(), 435));
}

void DecomposePanel::Init(const std::any&) { ShowAni(); }

void DecomposePanel::DataInit(int itemId, int propId, std::function<void()> success, std::function<void()> fail) {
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
    const MergeItemInfoExcelItem* other = PanelParts::Row(mgr, row->MergeType, row->Level + (split ? -1 : 1));
    const MergeItemInfoExcelItem* prop = PanelParts::Row(mgr, propId);
    Icon(Icon2, split ? other : prop);
    Icon(Icon3, other);
    Icon(Icon4, prop);
    if (Arrow) Arrow->SetLocalPosition({split ? -100.0f : 100.0f, -6, 0});
    if (Add) Add->SetLocalPosition({split ? 100.0f : -100.0f, -6, 0});
}

void DecomposePanel::OnClickedDetermineBtn() {
    if (auto call = std::exchange(SuccessCall, nullptr)) call();
    OnClickedCloseBtn();
}

void DecomposePanel::OnClickedCloseBtn() {
    if (auto fail = std::exchange(FailCall, nullptr)) fail();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
