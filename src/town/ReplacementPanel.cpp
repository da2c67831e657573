/*
 * Shows one character's skins as cards beside a figure that can be turned, and lets the player
 * wear a skin or go and get it. Init stores the character, then DataInit reads the worn skin and
 * fills the cards, and CreateRole builds the figure. Clicking a card changes ChooseIndex, the
 * highlight, the figure and the buttons; the saved record changes only in OnClickedChooseBtn.
 * Dragging adds to RoleAngle, which TurnFigure applies to the model before ShowFigure updates the
 * picture.
 */
#include "town/ReplacementPanel.h"

#include <algorithm>
#include <cmath>

#include "core/CommodityItem.h"
#include "core/UtilTools.h"
#include "core/data/CharacterData.h"
#include "engine/Button.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/WorldImage.h"
#include "game/GameMgr.h"
#include "town/CharacterConfigs.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "town/RoleTurnArea.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

const engine::Vec3 kFigureTurn{8, 130, -10};
const engine::Vec3 kFigureScale{180, 180, 180};
const engine::Vec3 kFigurePlace{11, -170, -100};
const engine::Vec2 kIconBox{140, 200};
constexpr const char* kFreeSkin = "0";
constexpr const char* kTurnArea = "bg/MoveBtn";

// A skin is identified by its card index, and GetList holds the indices the player has.
bool Owns(const CharacterData& record, int skin) {
    return std::find(record.GetList.begin(), record.GetList.end(), skin) != record.GetList.end();
}

}  // namespace

const PartTable<ReplacementPanel>& ReplacementPanel::Parts() {
    using P = ReplacementPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/GetBtn/GetBtnText", &P::GetBtnText, PartKind::Text),
                ComponentPart<Text>("bg/GrayBtn/GrayBtnText", &P::GrayBtnText, PartKind::Text),
                NodePart("bg/Content", &P::Content), NodePart("bg/Item", &P::Item), NodePart("bg/Btn", &P::Btn),
                NodePart("bg/GetBtn", &P::GetBtn), NodePart("bg/GrayBtn", &P::GrayBtn),
                NodePart("bg/RoleParent", &P::RoleParent),
                ComponentPart<engine::Image>("bg/Figure", &P::Figure, PartKind::Image), ButtonPart<P>("bg/Btn", &P::OnClickedChooseBtn),
                ButtonPart<P>("bg/GetBtn", &P::OnClickedGetBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
                PathPart<P>(kTurnArea)});
    return table;
}

void ReplacementPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (engine::Node* area = node()->Find(kTurnArea)) {
        // Reuses the component if the area already has one, so it is not added twice.
        auto* turn = area->GetComponent<RoleTurnArea>();
        (turn ? turn : area->AddComponent<RoleTurnArea>())->SetPanel(*this);
    }
    SetLanguageInit();
}

void ReplacementPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    if (TitleText) TitleText->SetText(PanelParts::Text(mgr, kTitleRow));
    if (GetBtnText) GetBtnText->SetText(PanelParts::Text(mgr, kGetRow));
    // Same words as the normal button, since BtnInit shows one in place of the other.
    if (GrayBtnText) GrayBtnText->SetText(PanelParts::Text(mgr, kGetRow));
    NodeLookup::WriteText(node()->Find("bg/Btn/BtnText"), PanelParts::Text(mgr, kUseRow));
}

void ReplacementPanel::Init(const std::any& data) {
    // The pointer form gives null on a wrong type instead of throwing; the data must hold exactly
    // a CharacterType, so a plain int is refused.
    const auto* type = std::any_cast<CharacterType>(&data);
    if (!type) return engine::Log::Error("ReplacementPanel: opened without a character; nothing shows");
    RoleType = *type;
    // Clears the turn and any drag left from an earlier opening.
    RoleAngle = {0, kStartAngle, 0};
    IsUpdate = false;
    DataInit();
    CreateRole();
}

const CharacterItemConfigs* ReplacementPanel::Config() const {
    const RoleMgr* roles = RoleMgr::getInstance();
    // The manager's rows come first; the shipped ones serve when there is no manager or it has no
    // data.
    const CharacterConfigs& configs = roles && roles->RoleData ? *roles->RoleData : CharacterConfigs::Shipped();
    return configs.Find(RoleType);
}

void ReplacementPanel::DataInit() {
    ChooseIndex = UtilTools::GetCharacterData(RoleType).UseId;
    const CharacterItemConfigs* config = Config();
    if (!config) engine::Log::Error("ReplacementPanel: no configuration of character ", static_cast<int>(RoleType));
    // Without a configuration the list is empty, so no skin cards are asked for.
    ContentInit(config ? config->Skin : std::vector<int>{});
}

void ReplacementPanel::ContentInit(const std::vector<int>& skins) {
    // Only the number of entries matters: a list of three gives cards 0, 1 and 2, whatever its
    // values.
    const auto cards = TemplateRows::Match(Content, Item, static_cast<int>(skins.size()));
    for (size_t i = 0; i < cards.size(); ++i) ItemInit(static_cast<int>(i));
}

engine::Node* ReplacementPanel::Card(int index) const {
    // Gives null for an index outside the cards, such as a saved skin the configuration no longer
    // lists; the callers then do nothing.
    return Content && index >= 0 && index < Content->childCount() ? Content->GetChild(index) : nullptr;
}

void ReplacementPanel::ItemInit(int index) {
    engine::Node* card = Card(index);
    if (!card) return;
    ItemInitGuangInit(index, index == ChooseIndex);
    // The buttons belong to the chosen skin, so the other cards must not set them.
    if (index == ChooseIndex) BtnInit(index);
    engine::Node* iconNode = card->Find("icon");
    if (auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr) {
        UtilTools::getInstance().SetSprite(icon, CommodityItem{CommodityType::Character, static_cast<int>(RoleType), index});
        UtilTools::SetAdaptIconSize(icon, kIconBox);
    }
    // Old listeners go first, so that filling a card again does not make one click count twice.
    if (auto* button = card->GetComponent<engine::Button>()) button->onClick().RemoveAll();
    ListenTo(*card, [this, index] { OnClickedItemBtn(index); });
}

void ReplacementPanel::ItemInitGuangInit(int index, bool on) {
    engine::Node* card = Card(index);
    if (engine::Node* guang = card ? card->Find("guang") : nullptr) guang->SetActive(on);
}

// A code the configuration lacks reads as an event that is not running.
std::string ReplacementPanel::ActivityCode(int index) const {
    const CharacterItemConfigs* config = Config();
    if (config && index >= 0 && index < static_cast<int>(config->SkinActivityCode.size()))
        return config->SkinActivityCode[static_cast<size_t>(index)];
    engine::Log::Warning("ReplacementPanel: skin ", index, " of character ", static_cast<int>(RoleType),
                         " has no event code; it cannot be got");
    return {};
}

void ReplacementPanel::BtnInit(int index) {
    const bool owned = Owns(UtilTools::GetCharacterData(RoleType), index);
    NodeLookup::Show(Btn, owned);
    if (owned) {
        // Returns before ActivityCode, so an owned skin without an event code logs no warning.
        NodeLookup::Show(GetBtn, false);
        NodeLookup::Show(GrayBtn, false);
        return;
    }
    const std::string code = ActivityCode(index);
    // Code "0" needs no event, another code needs its event to be running, and an empty code is
    // ruled out before GameMgr is asked.
    const bool available = code == kFreeSkin || (!code.empty() && GameMgr::getInstance()->GetActivityStatus(code));
    NodeLookup::Show(GetBtn, available);
    NodeLookup::Show(GrayBtn, !available);
}

void ReplacementPanel::CreateRole() {
    RoleMgr* roles = RoleMgr::getInstance();
    const auto tmpl = roles ? roles->FigureTemplate(RoleType) : nullptr;
    if (!tmpl || !RoleParent) {
        // With no character in RoleScript this hides the picture, so no earlier one stays on
        // screen.
        ShowFigure();
        return engine::Log::Error("ReplacementPanel: no figure of character ", static_cast<int>(RoleType),
                                  "; the panel shows the cards only");
    }
    engine::Node* figure = engine::Node::Instantiate(*tmpl, RoleParent);
    figure->SetLocalEulerAngles(kFigureTurn);
    figure->SetLocalScale(kFigureScale);
    figure->SetLocalPosition(kFigurePlace);
    engine::Layers::SetLayerRecursively(*figure, engine::Layers::NameToLayer("UI"));
    RoleBase* role = figure->GetComponent<RoleBase>();
    if (!role) return engine::Log::Error("ReplacementPanel: the figure of ", static_cast<int>(RoleType), " has no character");
    // Stored before TurnFigure, which reaches the character only through this handle.
    RoleScript = role->handle<RoleBase>();
    role->Init();
    role->SetIsEvent(false);
    TurnFigure();
}

void ReplacementPanel::TurnFigure() {
    RoleBase* role = RoleScript.get();
    engine::ClipPlayer* ani = role ? role->Ani.get() : nullptr;
    // Turns only the model's node; the fixed turn of the figure's root from CreateRole stays.
    if (ani) ani->node()->SetLocalEulerAngles(RoleAngle);
    ShowFigure();
}

// The turned character is a town figure, which the window draws only through the town camera;
// the panel shows its picture instead, mirrored while its back half faces the player.
void ReplacementPanel::ShowFigure() {
    if (!Figure) return;
    const RoleBase* role = RoleScript.get();
    const engine::ClipPlayer* ani = role ? role->Ani.get() : nullptr;
    const auto* picture = ani ? ani->node()->GetComponent<engine::WorldImage>() : nullptr;
    Figure->node()->SetActive(picture && !picture->sprite.empty());
    if (!picture || picture->sprite.empty()) return;
    Figure->SetSprite(picture->sprite);
    // The cosine is negative between 90 and 270 degrees, so 180 mirrors the picture and 0 does
    // not. It repeats every 360 degrees, so RoleAngle.y need not be wrapped.
    const float facing = std::cos(RoleAngle.y * engine::kDeg2Rad) < 0 ? -1.0f : 1.0f;
    Figure->node()->SetLocalScale({facing, 1, 1});
}

void ReplacementPanel::OnClickedItemBtn(int index) {
    // The old highlight goes off before the new one comes on, so clicking the chosen card again
    // leaves it lit.
    ItemInitGuangInit(ChooseIndex, false);
    ItemInitGuangInit(index, true);
    ChooseIndex = index;
    // The skin changes before TurnFigure, which reads the sprite for the picture from the figure.
    if (RoleBase* role = RoleScript.get()) role->SetAnimation(index);
    TurnFigure();
    BtnInit(index);
}

void ReplacementPanel::OnClickedChooseBtn() {
    const CharacterData& record = UtilTools::GetCharacterData(RoleType);
    // Ignores a skin that is not owned or is already worn; the panel stays open.
    if (!Owns(record, ChooseIndex) || record.UseId == ChooseIndex) return;
    // Saved before ReplacementSkin, which is given only the character and not the new skin.
    UtilTools::SetCharaerData(RoleType, ChooseIndex);
    if (RoleMgr* roles = RoleMgr::getInstance()) roles->ReplacementSkin(RoleType);
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kChangedRow);
    OnClickedCloseBtn();
}

void ReplacementPanel::OnClickedGetBtn() {
    const std::string code = ActivityCode(ChooseIndex);
    // Closes this panel before the activity panel opens; the code was read beforehand and does not
    // depend on the panel's state.
    OnClickedCloseBtn();
    if (CanvasMgr* mgr = canvasMgr(); mgr && !code.empty()) mgr->ShowGoodsActivityPanel(code);
}

// Whole degrees, rounded down in both directions: a product of 0.5 gives 0, while -0.5 gives -1.
int ReplacementPanel::TurnOf(float x0, float x) { return static_cast<int>(std::floor((x - x0) * kTurnPerPixel)); }

void ReplacementPanel::OnClickedDownBtn(const engine::PointerEvent& e) {
    IsUpdate = true;
    BeginPointX = e.position.x;
}

void ReplacementPanel::OnClickedMoveBtn(const engine::PointerEvent& e) {
    // Moves count only between a press and its release.
    if (!IsUpdate) return;
    RoleAngle = {0, RoleAngle.y + static_cast<float>(TurnOf(BeginPointX, e.position.x)), 0};
    // The start point follows the pointer, so each event adds just the distance since the last
    // one.
    BeginPointX = e.position.x;
    TurnFigure();
}

void ReplacementPanel::OnClickedUpBtn() { IsUpdate = false; }

void ReplacementPanel::ClosePanel() {
    // Removed at once, so a panel opened again does not find the old figure under RoleParent.
    if (RoleParent && RoleParent->childCount() > 0) engine::Node::DestroyImmediate(RoleParent->GetChild(0));
    // With the handle empty, TurnFigure and OnClickedItemBtn skip the character.
    RoleScript = {};
}

void ReplacementPanel::OnClickedCloseBtn() {
    // The figure is removed before the base class closes the panel.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
