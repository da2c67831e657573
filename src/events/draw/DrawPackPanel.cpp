/*
 * Offers colour points in three ways: option 0 for a video, options 1 and 2 for a purchase. Every
 * button goes through OnClickedBuyBtn, and the platform's answer ends in BuySuccess, which pays,
 * saves and closes the pack. BuySuccess is static and takes the panel as a pointer that may be
 * null, so the goods are still paid when the panel has gone before the answer arrives.
 */
#include "events/draw/DrawPackPanel.h"

#include "board/RoleFigure.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/CharacterType.h"
#include "core/data/DrawData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/draw/DrawEvent.h"
#include "events/draw/DrawPanel.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<DrawPackPanel>& DrawPackPanel::Parts() {
    using P = DrawPackPanel;
    using engine::Text;
    // Option nodes count from 0 but their buttons from 1, so Items1 holds Btn2. The entries
    // without a member only list paths; Entry finds those icons and texts by name.
    static const PartTable<P> table(
        "DrawPackPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TipText", &P::TipText, PartKind::Text),
         ComponentPart<Text>("bg/Items0/Btn1/Btn1Text", &P::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/Items1/Btn2/Btn2Text", &P::Btn2Text, PartKind::Text),
         ComponentPart<Text>("bg/Items2/Btn3/Btn3Text", &P::Btn3Text, PartKind::Text),
         ComponentPart<Text>("bg/JumpBtn/Btn4Text", &P::Btn4Text, PartKind::Text),
         ComponentPart<Text>("bg/Items0/GrayBtn/FreeText", &P::FreeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Items0/Btn1", &P::Btn1),
         NodePart("bg/Items0/GrayBtn", &P::GrayBtn), NodePart("bg/Role", &P::Role), ButtonPart("bg/Items0/Btn1", &P::OnClickedVideo),
         ButtonPart("bg/Items1/Btn2", &P::OnClickedBuy1), ButtonPart("bg/Items2/Btn3", &P::OnClickedBuy2),
         ButtonPart("bg/JumpBtn", &P::OnClickedJumpBtn), PathPart<P>("bg/Items0/icon1", PartKind::Image),
         PathPart<P>("bg/Items0/text1", PartKind::Text), PathPart<P>("bg/Items1/icon2", PartKind::Image),
         PathPart<P>("bg/Items2/text2", PartKind::Text), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

std::string DrawPackPanel::Tag(int priceId) { return kActivityPrefix<Activity::Draw, 1> + std::to_string(priceId); }

// Only option 1 is told apart, and any other value gets the second price, so the video option must
// not ask here. Without a schedule the id is 0.
int DrawPackPanel::PriceId(int option) {
    const GameMgr* director = GameMgr::getInstance();
    if (!director || !director->DrawData) return 0;
    return option == 1 ? director->DrawData->Price1Id : director->DrawData->Price2Id;
}

// The count goes back to 0 in the module's daily step. With a limit of 2, a count of 2 already
// means used up.
bool DrawPackPanel::VideosUsed() {
    return DrawEvent::Data().VideoCount >= DrawRules::VideosADay(UtilTools::getInstance().GetUserGroup());
}

// Takes an entry counted from 0 and finds a node counted from 1: Entry(2, "text", 1) looks for
// "text2" under Items2. An unknown option or a missing node gives null.
engine::Node* DrawPackPanel::Entry(int option, const char* kind, int entry) const {
    engine::Node* item = option >= 0 && option < static_cast<int>(Items.size()) ? Items[static_cast<size_t>(option)] : nullptr;
    return item ? item->Find(std::string(kind) + std::to_string(entry + 1)) : nullptr;
}

void DrawPackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // A node that isn't found still takes its place as null, so the position in Items stays equal
    // to the option number.
    for (int i = 0; i < kOptions; ++i) Items.push_back(node()->Find("bg/Items" + std::to_string(i)));
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 465));
    NodeLookup::Write(TipText, PanelParts::Text(mgr, 466));
    NodeLookup::Write(FreeText, PanelParts::Text(mgr, 14));
    NodeLookup::Write(Btn1Text, PanelParts::Text(mgr, 14));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, 467));
    NodeLookup::Write(Btn4Text, PanelParts::Text(mgr, 636));
    // Price texts are written here and not in Init, so they follow the schedule as it stands when
    // the panel awakes.
    NodeLookup::Write(Btn2Text, StoreTables::Shipped().PriceText(PriceId(1)));
    NodeLookup::Write(Btn3Text, StoreTables::Shipped().PriceText(PriceId(2)));
}

void DrawPackPanel::Init(const std::any&) {
    ShowAni();
    VideoInit();
    // The pack's figure is the Queen, not a colour figure.
    if (Role) RoleFigure::Dress(Role, CharacterType::Queen, Role->localPosition(), Role->localScale().x);
    const UtilTools& tools = UtilTools::getInstance();
    for (int i = 0; i < kOptions; ++i) {
        const std::vector<CommodityItem> goods = DrawRules::Option(i);
        for (int j = 0; j < static_cast<int>(goods.size()); ++j) {
            engine::Node* icon = Entry(i, "icon", j);
            auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
            tools.SetSprite(image, goods[static_cast<size_t>(j)]);
            UtilTools::SetAdaptIconSize(image, {kIconBox, kIconBox});
            engine::Node* text = Entry(i, "text", j);
            UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, goods[static_cast<size_t>(j)], "");
        }
    }
}

// Exactly one of the two buttons shows, and the explanation comes with the grey one. It runs on
// opening and again after each video, so the last video of the day swaps them at once.
void DrawPackPanel::VideoInit() {
    const bool used = VideosUsed();
    NodeLookup::Show(GrayBtn, used);
    NodeLookup::Show(Btn1, !used);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, used);
}

void DrawPackPanel::OnClickedBuyBtn(int index) {
    Index = index;
    // The platform may answer after this panel is destroyed, so the callbacks keep a handle and
    // look the panel up again.
    const engine::Handle<DrawPackPanel> held = handle<DrawPackPanel>();
    if (index == 0) {
        if (VideosUsed()) return;
        // The count goes up first: VideoInit then sees the new number, and the save inside
        // BuySuccess stores the video together with its goods.
        PlatfromMgr::getInstance()->ShowVideo([held] {
            ++DrawEvent::Data().VideoCount;
            if (DrawPackPanel* panel = held.get()) panel->VideoInit();
            BuySuccess(kVideoCode, 0, held.get());
        }, nullptr);
        return;
    }
    const int priceId = PriceId(index);
    const std::string tag = Tag(priceId);
    // The tag and index are copied into the callback, so a later click that changes Index cannot
    // alter what this purchase pays.
    PlatfromMgr::getInstance()->Buy(priceId, tag, [held, tag, index] { BuySuccess(tag, index, held.get()); }, nullptr);
}

void DrawPackPanel::BuySuccess(const std::string& tag, int index, const DrawPackPanel* shown) {
    PlatfromMgr::getInstance()->SendUmengEvent(tag);
    const UtilTools& tools = UtilTools::getInstance();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    auto* board = mgr ? dynamic_cast<DrawPanel*>(mgr->GetPanel(DrawEvent::kPanel)) : nullptr;
    const std::vector<CommodityItem> goods = DrawRules::Option(index);
    for (int j = 0; j < static_cast<int>(goods.size()); ++j) {
        const CommodityItem& item = goods[static_cast<size_t>(j)];
        const engine::Node* icon = shown ? shown->Entry(index, "icon", j) : nullptr;
        // Without the panel or its icon the flight starts from the zero position; the payment
        // doesn't depend on it.
        const engine::Vec3 from = mgr && icon ? mgr->PrefabSpacePosition(icon) : engine::Vec3{};
        if (item.Type == CommodityType::Color) {
            // Points are added before their flight starts. An open board only catches up its
            // number when the icons land, and a closed one needs no flight.
            DrawEvent::Data().Count += item.Count;
            if (board && board->node()->activeInHierarchy()) board->BuyIconAnimation(from, item);
            continue;
        }
        tools.GetRewardAnimation(from, item, 0);
        tools.GetRewardNoAnimation(item);
    }
    // One save after the loop covers all the goods of the option, so a stored record never holds
    // just a part of them.
    PlayerDataManager::Save();
    DrawEvent::RefreshTaskItem();
    // Looks the pack up again instead of using `shown`, and closes it only while it is on screen.
    if (mgr && mgr->IsPanelActive(DrawEvent::kPackPanel))
        if (BasePanel* pack = mgr->GetPanel(DrawEvent::kPackPanel)) pack->OnClickedCloseBtn();
}

void DrawPackPanel::OnClickedJumpBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Read before anything closes, so the choice below rests on the state at the click.
    const bool board = mgr && mgr->IsCheckerboardPanelStatus();
    if (BasePanel* draw = mgr ? mgr->GetPanel(DrawEvent::kPanel) : nullptr; draw && mgr->IsPanelActive(DrawEvent::kPanel))
        draw->OnClickedCloseBtn();
    // `mgr` is already in a local, so the last step doesn't need this panel after it has closed.
    OnClickedCloseBtn();
    if (mgr && !board) mgr->ShowCheckerboardPanel("");
}

}  // namespace game
