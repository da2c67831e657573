/*
 * Offers one kind of prop for a watched video, or packs of all props and lives for money. Init
 * fills the panel for the chosen type at each opening, and the answers of the platform bridge
 * arrive later through callbacks. With a board open the goods fly to it from the panel's pictures;
 * without one they are added straight to the event record. Closing the panel by its button or
 * after a delivery resumes the board.
 */
#include "events/loong/panels/LoongPickPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/data/LoongData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/props/LoongProps.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr const char* kPropIcons[] = {"bg/item1/icon1", "bg/item1/icon2", "bg/item1/icon3", "bg/item1/icon4"};
constexpr const char* kLifeIcon = "bg/item1/icon5";

// Views counted per prop type. The list is brought up to four entries first, so types 0 to 3 can
// be indexed; the returned reference writes into the record itself and should not be kept, since a
// resize may move the entries.
int& Videos(int type) {
    std::vector<int>& video = LoongEvent::Data().Video;
    if (video.size() < 4) video.resize(4, 0);
    return video[static_cast<size_t>(type)];
}

}  // namespace

const PartTable<LoongPickPanel>& LoongPickPanel::Parts() {
    using P = LoongPickPanel;
    using engine::Text;
    // Built once, at the first call, and shared by all instances, which is why it holds member
    // pointers and paths rather than nodes.
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc4Text", &P::Desc4Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc5Text", &P::Desc5Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn1/Btn1Text", &P::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn2/Btn2Text", &P::Btn2Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn3/Btn3Text", &P::Btn3Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn4/Btn4Text", &P::Btn4Text, PartKind::Text), NodePart("bg/Btn1", &P::Btn1),
         NodePart("bg/Btn2", &P::Btn2), NodePart("bg/Icon", &P::Icon), PathPart<P>(kPropIcons[0], PartKind::Image),
         PathPart<P>(kPropIcons[1], PartKind::Image), PathPart<P>(kPropIcons[2], PartKind::Image),
         PathPart<P>(kPropIcons[3], PartKind::Image), PathPart<P>(kLifeIcon, PartKind::Image),
         ButtonPart("bg/Btn1", &P::OnClickedBuy1Btn), ButtonPart("bg/Btn2", &P::OnClickedBuy2Btn),
         ButtonPart("bg/Btn3", &P::OnClickedBuy3Btn), ButtonPart("bg/Btn4", &P::OnClickedBuy4Btn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// The tag names both the prop type the panel was opened for and the price: type 2 with price id 1
// ends in "2_1".
std::string LoongPickPanel::Tag(int type, int priceId) {
    return kActivityPrefix<Activity::Loong> + std::to_string(type) + "_" + std::to_string(priceId);
}

// Entry i is the price id of pack i, for the labels and for the charge alike, so the two cannot
// drift apart in order. Ids 1, 2 and 3 apply when there is no schedule.
std::array<int, 3> LoongPickPanel::PriceIds() {
    const GameMgr* director = GameMgr::getInstance();
    const auto schedule = director ? director->GetLoongData() : nullptr;
    return schedule ? std::array<int, 3>{schedule->Price1Id, schedule->Price2Id, schedule->Price3Id}
                    : std::array<int, 3>{1, 2, 3};
}

void LoongPickPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetLanguageInit();
}

void LoongPickPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(Desc2Text, PanelParts::Text(mgr, kBoughtRow));
    NodeLookup::Write(Desc4Text, PanelParts::Text(mgr, kBoughtRow));
    NodeLookup::Write(Btn1Text, "<sprite=0> " + PanelParts::Text(mgr, kVideoRow));
}

// Read at every opening: a new event code may bring other price ids than the last opening had,
// and the label must show what a tap charges.
void LoongPickPanel::PriceInit() {
    const auto ids = PriceIds();
    engine::Text* labels[] = {Btn2Text, Btn3Text, Btn4Text};
    for (size_t i = 0; i < ids.size(); ++i) NodeLookup::Write(labels[i], StoreTables::Shipped().PriceText(ids[i]));
}

void LoongPickPanel::Init(const std::any& data) {
    const int* type = std::any_cast<int>(&data);
    // Type indexes the icon, title and description tables, so it is forced into range: 7 becomes
    // 3, and data that holds no int becomes 0.
    Type = type ? std::clamp(*type, 0, 3) : 0;
    ShowAni();
    PriceInit();
    const LoongData& record = LoongEvent::Data();
    // One video per prop type: after the first view the button gives way to the "bought" text.
    // Btn2 and its text change places in the same way, depending on IsBest.
    const bool video = Videos(Type) < 1;
    NodeLookup::Show(Btn1, video);
    NodeLookup::Show(Btn2, record.IsBest);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, !video);
    NodeLookup::Show(Desc4Text ? Desc4Text->node() : nullptr, !record.IsBest);
    const engine::Node* picture = node()->Find(kPropIcons[Type]);
    // The large icon borrows the sprite from the small picture of the same prop on this panel.
    if (const auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) NodeLookup::SetIcon(Icon, image->sprite());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRows[static_cast<size_t>(Type)]));
    NodeLookup::Write(Desc1Text, PanelParts::Text(mgr, kDescRows[static_cast<size_t>(Type)]));
}

// Looked up anew at each call, because the board may have closed while a purchase was waiting for
// its answer.
LoongPanel* LoongPickPanel::Board() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? LoongEvent::Board(*mgr) : nullptr;
}

void LoongPickPanel::OnClickedBuy1Btn() {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<LoongPickPanel> self = handle<LoongPickPanel>();
    // The type is copied at the tap, so the reward matches the video asked for even if the panel
    // is gone or shows another prop by then.
    bridge->ShowVideo(
        [self, type = Type] {
            LoongPickPanel* panel = self.get();
            // The start of the flight and the board are read before the panel closes.
            const engine::Vec3 from = panel && panel->Icon ? panel->Icon->position() : engine::Vec3{};
            LoongPanel* board = panel ? panel->Board() : nullptr;
            if (panel) panel->OnClickedCloseBtn();
            // Counted whether or not the panel survived, so the video offer for this type is used
            // up either way.
            Videos(type) += 1;
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(kVideoCode);
            if (board) return LoongProps::Of(*board).LoongPickAnimation(from, type, 1);
            // Watched is watched: without the board the prop goes straight into the record.
            LoongProps::Stock(type) += 1;
        },
        nullptr);
}

void LoongPickPanel::Buy(int pack) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    // Looked up at the tap; pack must be 0, 1 or 2, as it also indexes kPacks when the answer
    // comes.
    const int price = PriceIds()[static_cast<size_t>(pack)];
    const engine::Handle<LoongPickPanel> self = handle<LoongPickPanel>();
    bridge->Buy(price, Tag(Type, price),
                [self, pack] {
                    // Exactly one path delivers: BuySuccess if the panel is still there, Credit if
                    // not. Running both would hand out the goods twice.
                    if (LoongPickPanel* panel = self.get()) return panel->BuySuccess(pack);
                    // Paid is paid: a panel gone before the answer still delivers, without flights.
                    Credit(pack);
                },
                nullptr);
}

void LoongPickPanel::BuySuccess(int pack) {
    const Pack goods = kPacks[static_cast<size_t>(pack)];
    if (LoongPanel* board = Board()) {
        LoongProps& props = LoongProps::Of(*board);
        // A pack gives the same number of every prop, each flying from its own picture; a picture
        // that is not found only moves the start to the origin.
        for (int type = 0; type < 4; ++type) {
            const engine::Node* picture = node()->Find(kPropIcons[type]);
            props.LoongPickAnimation(picture ? picture->position() : engine::Vec3{}, type, goods.props);
        }
        const engine::Node* life = node()->Find(kLifeIcon);
        props.LoongLifeAnimation(life ? life->position() : engine::Vec3{}, goods.lives);
    } else {
        // The board is always open under this panel; should it be gone, the goods still count.
        Credit(pack);
    }
    // Pack 0 can be bought once: clearing IsBest hides its button at the next opening. Credit
    // clears the flag too, so after that branch this changes nothing.
    if (pack == 0) {
        LoongEvent::Data().IsBest = false;
        PlayerDataManager::Save();
    }
    OnClickedCloseBtn();
}

// Needs no panel, so a late answer can still use it. The save comes after all the changes, so that
// props, lives and flag are stored together.
void LoongPickPanel::Credit(int pack) {
    const Pack goods = kPacks[static_cast<size_t>(pack)];
    LoongData& record = LoongEvent::Data();
    for (int& count : record.Prop) count += goods.props;
    record.Life += goods.lives;
    if (pack == 0) record.IsBest = false;
    PlayerDataManager::Save();
}

void LoongPickPanel::ClosePanel() {
    // With no board there is nothing to resume.
    if (LoongPanel* board = Board()) board->GameResume();
}

void LoongPickPanel::OnClickedCloseBtn() {
    // The board is resumed before the base class closes the panel. Both delivery paths close
    // through here as well, so the game does not stay paused after a purchase.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
