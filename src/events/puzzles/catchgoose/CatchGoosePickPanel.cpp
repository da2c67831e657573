/*
 * Offers more of the prop type passed to Init and hands what is gained to the round. AwakeInit
 * binds the parts and writes the texts that do not depend on the type; Init then sets the title,
 * text and picture, and Place arranges the offers from the event record. Purchases and videos
 * finish in callbacks that may run after the panel is gone, so they hold a handle and can write
 * straight to the record. Both save before closing, and closing restarts the clock of a round if
 * one is found.
 */
#include "events/puzzles/catchgoose/CatchGoosePickPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/data/CatchGooseData.h"
#include "core/schedule/CatchGooseInfo.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using P = CatchGoosePickPanel;

// Goods of a pack in delivery order: life, Delete, Tips, Refresh, Pause.
constexpr std::array<std::array<int, 5>, 4> kGoods{{{0, 0, 0, 0, 0}, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 2}, {6, 6, 6, 6, 6}}};
// Entry g here, in kGoodTypes and in a kGoods row describes the same good, so the three arrays
// must keep one order.
constexpr std::array<const char*, 5> kGoodPaths{"icon", "photo1", "photo2", "photo3", "photo4"};
// Translates a column into the type AddProp and ItemAnimation take: column 0 is a life, type 4,
// and column 4 is Pause, type 3. Pack 1 therefore gives one life and two Pause props.
constexpr std::array<int, 5> kGoodTypes{4, 0, 1, 2, 3};

// Packs count from 1, as do the buttons and the rows of kGoods in use; a k other than 1 or 2 gets
// the third price.
int PriceId(int k) {
    const CatchGooseInfo& info = CatchGooseEvent::Schedule();
    return k == 1 ? info.Price1Id : k == 2 ? info.Price2Id : info.Price3Id;
}

// Binds a node into slot i of Items, which is built with four entries so that the index is valid.
// A missing node is stored as null and reported by the false result.
Part<P> OfferPart(std::string path, size_t i) {
    return {std::move(path), PartKind::Node, [i](P& o, engine::Node* n) {
                o.Items[i] = n;
                return n != nullptr;
            }};
}

}  // namespace

const PartTable<CatchGoosePickPanel>& CatchGoosePickPanel::Parts() {
    using engine::Text;
    // Built on the first call and shared by all panels; the entries take the panel as an argument,
    // so the table holds no instance.
    static const PartTable<P> table(
        "CatchGoosePickPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Item0/VideoBtn/VideoText", &P::VideoText, PartKind::Text),
         ComponentPart<Text>("bg/Item0/Gray/GrayText", &P::GrayText, PartKind::Text),
         ComponentPart<Text>("bg/Item1/Buy1Btn/Buy1Text", &P::Buy1Text, PartKind::Text),
         ComponentPart<Text>("bg/Item2/Buy2Btn/Buy2Text", &P::Buy2Text, PartKind::Text),
         ComponentPart<Text>("bg/Item3/Buy3Btn/Buy3Text", &P::Buy3Text, PartKind::Text),
         OfferPart("bg/Item0", 0), OfferPart("bg/Item1", 1), OfferPart("bg/Item2", 2), OfferPart("bg/Item3", 3),
         NodePart("bg/Icon", &P::Icon), NodePart("bg/Item0/Gray", &P::Gray), NodePart("bg/Item0/VideoBtn", &P::VideoBtn),
         NodePart("bg/Item1/Buy1Btn", &P::Buy1Btn), PathPart<P>("bg/Item0/icon", PartKind::Image),
         PathPart<P>("bg/Item1/photo1", PartKind::Image), PathPart<P>("bg/Item3/photo4", PartKind::Image),
         ButtonPart("bg/Item0/VideoBtn", &P::OnClickedVideoBtn), ButtonPart("bg/Item1/Buy1Btn", &P::OnClickedBuy1Btn),
         ButtonPart("bg/Item2/Buy2Btn", &P::OnClickedBuy2Btn), ButtonPart("bg/Item3/Buy3Btn", &P::OnClickedBuy3Btn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void CatchGoosePickPanel::AwakeInit() {
    // Binding comes first, since the writes below use the pointers it fills.
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(Desc2Text, PanelParts::Text(mgr, kDesc2Row));
    NodeLookup::Write(VideoText, "<sprite=0>" + PanelParts::Text(mgr, kVideoRow));
    NodeLookup::Write(GrayText, "<sprite=0>" + PanelParts::Text(mgr, kVideoRow));
    NodeLookup::Write(Buy1Text, StoreTables::Shipped().PriceText(PriceId(1)));
    NodeLookup::Write(Buy2Text, StoreTables::Shipped().PriceText(PriceId(2)));
    NodeLookup::Write(Buy3Text, StoreTables::Shipped().PriceText(PriceId(3)));
    // How many of each good a pack holds, under its picture: the packs differ only by these.
    for (size_t k = 1; k < Items.size(); ++k)
        for (size_t g = 0; g < kGoodPaths.size(); ++g)
            if (engine::Node* count = Items[k] ? Items[k]->Find(std::string(kGoodPaths[g]) + "/count") : nullptr)
                NodeLookup::Write(count->GetComponent<engine::Text>(), "x" + std::to_string(kGoods[k][g]));
}

void CatchGoosePickPanel::Init(const std::any& data) {
    // Data that does not hold an int gives a null pointer here and opens the panel for type 0; a
    // number out of range is clamped to the nearest prop.
    const int* type = std::any_cast<int>(&data);
    Type = type ? std::clamp(*type, 0, CatchGooseEvent::kPropTypes - 1) : 0;
    ShowAni();
    const CanvasMgr* mgr = canvasMgr();
    // Titles and descriptions lie in consecutive rows by type: type 2 reads rows 915 and 919.
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow + Type));
    NodeLookup::Write(Desc1Text, PanelParts::Text(mgr, kDesc1Row + Type));
    // The picture is borrowed from the first pack, where photo1 belongs to type 0, so the number
    // is Type plus one.
    const engine::Node* photo = Items[1] ? Items[1]->Find("photo" + std::to_string(Type + 1)) : nullptr;
    const auto* picture = photo ? photo->GetComponent<engine::Image>() : nullptr;
    if (picture) NodeLookup::SetIcon(Icon, picture->sprite());
    Place();
}

void CatchGoosePickPanel::Place() {
    const CatchGooseData& data = CatchGooseEvent::Data();
    const bool limit = data.Limit;
    // A record with no counter for this type counts as nothing watched. After the second video the
    // button gives way to the gray one.
    const int watched = static_cast<size_t>(Type) < data.Video.size() ? data.Video[static_cast<size_t>(Type)] : 0;
    NodeLookup::Show(VideoBtn, watched < kVideosPerProp);
    NodeLookup::Show(Gray, watched >= kVideosPerProp);
    NodeLookup::Show(Items[1], limit);
    // With the first pack hidden, the other two move up to close the gap: pack 2 from -181 to 22,
    // and pack 3 from -387 to -181, the place pack 2 left.
    if (Items[2]) Items[2]->SetAnchoredPosition({0, limit ? -181.0f : 22.0f});
    if (Items[3]) Items[3]->SetAnchoredPosition({0, limit ? -387.0f : -181.0f});
}

// Joins the prop type and the price id, so the same pack gets a different tag for each prop it is
// bought from.
std::string CatchGoosePickPanel::Tag(int k) const {
    return kActivityPrefix<Activity::CatchGoose> + std::to_string(Type) + "_" + std::to_string(PriceId(k));
}

void CatchGoosePickPanel::Buy(int k) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    // Taken now and captured by value, because the callback may find no panel left to ask for its
    // Type.
    const std::string tag = Tag(k);
    const engine::Handle<P> self = handle<P>();
    bridge->Buy(PriceId(k), tag,
                [self, tag, k] {
                    if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(tag);
                    Deliver(k, self.get());
                },
                nullptr);
}

// The goods go to the round, the one-time pack leaves the offer, and one save holds both. Paid
// is paid: without the panel or the round the goods go straight into the record.
void CatchGoosePickPanel::Deliver(int k, CatchGoosePickPanel* shown) {
    // Each step may yield null: no panel gives no manager, and no manager gives no round. The loop
    // below then picks its path from round alone.
    CanvasMgr* mgr = shown ? shown->canvasMgr() : nullptr;
    CatchGoosePanel* round = mgr ? CatchGooseEvent::Round(*mgr) : nullptr;
    CatchGooseData& data = CatchGooseEvent::Data();
    engine::Node* pack = shown ? shown->Items[static_cast<size_t>(k)] : nullptr;
    for (size_t g = 0; g < kGoods[static_cast<size_t>(k)].size(); ++g) {
        const int count = kGoods[static_cast<size_t>(k)][g];
        engine::Node* from = pack ? pack->Find(kGoodPaths[g]) : nullptr;
        // ItemAnimation adds to the record itself, so the two branches are alternatives and must
        // not both run. Pack 3 makes five such calls of 6 each. The icons start at the good's
        // picture, or at the pack when it has none.
        if (round) round->ItemAnimation(mgr->PrefabSpacePosition(from ? from : pack), count, kGoodTypes[g]);
        else CatchGooseEvent::AddProp(kGoodTypes[g], count);
    }
    // Changed before the save so that the goods and the spent offer are stored together; Place
    // hides the first pack from then on.
    if (k == 1) data.Limit = false;
    PlayerDataManager::Save();
    if (shown) shown->OnClickedCloseBtn();
}

void CatchGoosePickPanel::OnClickedVideoBtn() {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<P> self = handle<P>();
    bridge->ShowVideo(
        [self, type = Type] {
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(kVideoCode);
            // Watched is watched: without the panel or the round the prop goes straight into the record.
            P* panel = self.get();
            CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
            CatchGoosePanel* round = mgr ? CatchGooseEvent::Round(*mgr) : nullptr;
            engine::Node* item = panel ? panel->Items[0] : nullptr;
            engine::Node* icon = item ? item->Find("icon") : nullptr;
            if (round) round->ItemAnimation(mgr->PrefabSpacePosition(icon ? icon : item), 1, type);
            else CatchGooseEvent::AddProp(type, 1);
            CatchGooseData& data = CatchGooseEvent::Data();
            // Padded with zeros to four counters, so indexing by type stays in range and counts
            // already kept are preserved.
            if (data.Video.size() < 4) data.Video.resize(4, 0);
            data.Video[static_cast<size_t>(type)] += 1;
            PlayerDataManager::Save();
            if (panel) panel->OnClickedCloseBtn();
        },
        nullptr);
}

void CatchGoosePickPanel::OnClickedCloseBtn() {
    // Deliver and the video callback also leave through here, so the clock NoStock stopped runs
    // again after a purchase as well as after a plain close.
    if (CanvasMgr* mgr = canvasMgr())
        if (CatchGoosePanel* round = CatchGooseEvent::Round(*mgr)) round->SetIsUpdate();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
