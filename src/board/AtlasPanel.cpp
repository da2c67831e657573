/*
 * Drives the atlas panel, which switches between the list of groups and the chains of one group.
 * AwakeInit binds the fields to the node tree, writes the labels and hands the panel to both
 * views; Init then opens the list. A click on a group comes back through AtlasElementInit, and the
 * back button through AtlasPieceInit, with ViewInit showing the matching view. Both views and the
 * red dots read their groups from Shipped.
 */
#include "board/AtlasPanel.h"

#include "board/AtlasTips.h"
#include "board/AtlasViews.h"
#include "engine/Image.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

// The table pairs node paths with member pointers, not with one panel's nodes, so a single static
// copy serves whichever panel calls Bind.
const PartTable<AtlasPanel>& AtlasPanel::Parts() {
    using P = AtlasPanel;
    static const PartTable<P> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Image>("bg/PieceBtn", &P::PieceBtn, PartKind::Image),
        ComponentPart<engine::Image>("bg/RoleBtn", &P::RoleBtn, PartKind::Image),
        ComponentPart<engine::Text>("bg/PieceBtn/PieceBtn1Text", &P::PieceBtn1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/PieceBtn/PieceBtn2Text", &P::PieceBtn2Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/RoleBtn/RoleBtn1Text", &P::RoleBtn1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/RoleBtn/RoleBtn2Text", &P::RoleBtn2Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/ElementBtn/ElementBtnText", &P::ElementBtnText, PartKind::Text),
        NodePart("bg/PieceBtn/PieceBtnTip", &P::PieceBtnTip),
        NodePart("bg/RoleBtn/RoleBtnTip", &P::RoleBtnTip),
        ComponentPart<AtlasPiece>("bg/AtlasPiece", &P::atlasPiece, PartKind::Node),
        ComponentPart<AtlasElement>("bg/AtlasElement", &P::atlasElement, PartKind::Node),
        ButtonPart<P>("bg/RoleBtn", &P::OnClickedRoleBtn),
        ButtonPart<P>("bg/ElementBtn", &P::OnClickedElementBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

namespace {
const PieceTypeConfigs* overridden = nullptr;
}  // namespace

// Only the pointer is kept, and the list's build routine holds a reference to the groups across
// its waits, so the data has to outlive both the override and a running build.
void AtlasPanel::Override(const PieceTypeConfigs* atlas) { overridden = atlas; }

const PieceTypeConfigs& AtlasPanel::Shipped() {
    if (overridden) return *overridden;
    // Loaded on the first call that finds no override, then kept: a missing file is reported once
    // and not tried again.
    static const PieceTypeConfigs atlas = [] {
        PieceTypeConfigs data;
        const auto text = engine::Resources::LoadText("configs/PieceTypeConfigs");
        if (!text || !engine::Json::Read(*text, data))
            engine::Log::Error("AtlasPanel: configs/PieceTypeConfigs is missing or unreadable; the atlas is empty");
        return data;
    }();
    return atlas;
}

AtlasPanel* AtlasPanel::Find() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? dynamic_cast<AtlasPanel*>(mgr->GetPanel(kName)) : nullptr;
}

void AtlasPanel::AwakeInit() {
    // Has to come first: the lines below read the fields it fills.
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    for (engine::Text* text : {PieceBtn1Text, PieceBtn2Text}) NodeLookup::Write(text, PanelParts::Text(mgr, kPieceRow));
    for (engine::Text* text : {RoleBtn1Text, RoleBtn2Text}) NodeLookup::Write(text, PanelParts::Text(mgr, kRoleRow));
    NodeLookup::Write(ElementBtnText, PanelParts::Text(mgr, kElementRow));
    // The sprites are remembered as the asset has them, before BtnInit starts swapping them; read
    // later, they could already be exchanged.
    BtnSprite[0] = PieceBtn ? PieceBtn->sprite() : std::string();
    BtnSprite[1] = RoleBtn ? RoleBtn->sprite() : std::string();
    if (atlasPiece) atlasPiece->Bind(*this);
    if (atlasElement) atlasElement->Bind(*this);
    NodeLookup::Show(PieceBtnTip, !AtlasTips::Groups(Shipped()).empty());
}

// The data argument is ignored: the panel opens on the group list whatever was shown before.
void AtlasPanel::Init(const std::any&) {
    ShowAni();
    AtlasPieceInit();
    BtnInit(AtlasViewType::Piece);
}

void AtlasPanel::AtlasPieceInit() {
    if (atlasPiece) atlasPiece->Init();
    ViewInit(AtlasViewType::Piece);
}

void AtlasPanel::AtlasElementInit(const std::vector<PieceTypeDescConfigs>& list, PieceType type, int count) {
    if (atlasElement) atlasElement->Init(list, type, count);
    ViewInit(AtlasViewType::Element);
}

// Role matches neither view, so passing it hides both.
void AtlasPanel::ViewInit(AtlasViewType type) {
    Type = type;
    if (atlasPiece) atlasPiece->node()->SetActive(type == AtlasViewType::Piece);
    if (atlasElement) atlasElement->node()->SetActive(type == AtlasViewType::Element);
}

// BtnSprite[0] is the look PieceBtn starts with and BtnSprite[1] that of RoleBtn. For Piece both
// buttons get their own look and the first text of each is shown; for any other type the looks are
// exchanged and the second texts appear.
void AtlasPanel::BtnInit(AtlasViewType type) {
    const bool piece = type == AtlasViewType::Piece;
    if (PieceBtn) PieceBtn->SetSprite(BtnSprite[piece ? 0 : 1]);
    if (RoleBtn) RoleBtn->SetSprite(BtnSprite[piece ? 1 : 0]);
    NodeLookup::Show(PieceBtn1Text ? PieceBtn1Text->node() : nullptr, piece);
    NodeLookup::Show(RoleBtn1Text ? RoleBtn1Text->node() : nullptr, piece);
    NodeLookup::Show(PieceBtn2Text ? PieceBtn2Text->node() : nullptr, !piece);
    NodeLookup::Show(RoleBtn2Text ? RoleBtn2Text->node() : nullptr, !piece);
}

void AtlasPanel::OnClickedRoleBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kRoleToast);
}

void AtlasPanel::OnClickedElementBtn() {
    if (Type == AtlasViewType::Role) AtlasPieceInit();
}

// The list holds group indices; the button's dot and the dots in the rows come from the same list,
// so they agree.
void AtlasPanel::TipsInit(const std::vector<int>& list) {
    NodeLookup::Show(PieceBtnTip, !list.empty());
    if (atlasPiece) atlasPiece->TipsInit(list);
}

}  // namespace game
