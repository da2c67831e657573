/*
 * Runs two popups of the Dress event, one handing out props and tokens and one offering more time.
 * Answers to videos and purchases arrive in callbacks that may outlive the popup, so these hold a
 * handle and test it before use. In the first popup a reward goes to the game panel if it is
 * showing, else to the map panel, else straight into the record. The second popup finds the game
 * panel by name and either revives or quits it.
 */
#include "events/dress/DressMapStatus.h"
#include "events/dress/DressPickPanel.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/data/DressData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/TripleInfo.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressMapPanel.h"
#include "events/dress/DressPanel.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr int kBoughtRow = 467;
constexpr int kVideoRow = 14;
// Indexed by Type, with the token picture last at kTokenType. Parts() registers the same paths
// that Picture() looks up.
constexpr const char* kPictures[] = {"bg/item1/icon1", "bg/item1/icon2", "bg/item1/icon3", "bg/item1/icon5"};

// `type` must lie in 0 to 3, which Init ensures by clamping Type. A shorter list is padded with
// zeros and keeps the counts it has; the reference points into the record, so adding to it changes
// the stored count.
int& Videos(int type) {
    std::vector<int>& video = DressHooks::Data().Video;
    if (video.size() < 4) video.resize(4, 0);
    return video[static_cast<size_t>(type)];
}

// Returns a copy, or a default TripleInfo when there is no manager or no schedule, so callers need
// no null check.
TripleInfo Schedule() {
    const GameMgr* director = GameMgr::getInstance();
    const auto schedule = director ? director->GetDressData() : nullptr;
    return schedule ? *schedule : TripleInfo{};
}

}  // namespace

const PartTable<DressPickPanel>& DressPickPanel::Parts() {
    using P = DressPickPanel;
    using engine::Text;
    static const PartTable<P> table(
        DressHooks::kPickPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc4Text", &P::Desc4Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn1/Btn1Text", &P::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn2/Btn2Text", &P::Btn2Text, PartKind::Text),
         ComponentPart<Text>("bg/Btn3/Btn3Text", &P::Btn3Text, PartKind::Text), NodePart("bg/Btn1", &P::Btn1),
         NodePart("bg/Btn2", &P::Btn2), NodePart("bg/Icon", &P::Icon), PathPart<P>(kPictures[0], PartKind::Image),
         PathPart<P>(kPictures[1], PartKind::Image), PathPart<P>(kPictures[2], PartKind::Image),
         PathPart<P>(kPictures[3], PartKind::Image), ButtonPart("bg/Btn1", &P::OnClickedBuy1Btn),
         ButtonPart("bg/Btn2", &P::OnClickedBuy2Btn), ButtonPart("bg/Btn3", &P::OnClickedBuy3Btn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Type 3 with price id 501 gives a tag ending in "3_501".
std::string DressPickPanel::Tag(int type, int priceId) {
    return kActivityPrefix<Activity::Dress> + std::to_string(type) + "_" + std::to_string(priceId);
}

void DressPickPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetLanguageInit();
}

void DressPickPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(Desc2Text, PanelParts::Text(mgr, kBoughtRow));
    NodeLookup::Write(Desc4Text, PanelParts::Text(mgr, kBoughtRow));
    NodeLookup::Write(Btn1Text, "<sprite=0> " + PanelParts::Text(mgr, kVideoRow));
}

// The prices are read at each opening: a new event code may bring other price ids.
void DressPickPanel::Init(const std::any& data) {
    const int* type = std::any_cast<int>(&data);
    // The pointer form of any_cast gives null for empty data or a type other than int, and the
    // popup then opens on tokens. The clamp keeps Type a valid index for kPictures, the row arrays
    // and Videos.
    Type = type ? std::clamp(*type, 0, kTokenType) : kTokenType;
    ShowAni();
    const TripleInfo schedule = Schedule();
    NodeLookup::Write(Btn2Text, StoreTables::Shipped().PriceText(schedule.Price1Id));
    NodeLookup::Write(Btn3Text, StoreTables::Shipped().PriceText(schedule.Price2Id));
    // One watched video of this type hides the video button and shows Desc2Text instead. The first
    // offer's button and Desc4Text swap in the same way on IsBest.
    const bool video = Videos(Type) < 1;
    const bool best = DressHooks::Data().IsBest;
    NodeLookup::Show(Btn1, video);
    NodeLookup::Show(Btn2, best);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, !video);
    NodeLookup::Show(Desc4Text ? Desc4Text->node() : nullptr, !best);
    const engine::Node* picture = Picture(Type);
    // The icon borrows the sprite already on this type's picture; if the picture or its image is
    // missing, the icon is left as it was.
    if (const auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr) NodeLookup::SetIcon(Icon, image->sprite());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRows[static_cast<size_t>(Type)]));
    NodeLookup::Write(Desc1Text, PanelParts::Text(mgr, kDescRows[static_cast<size_t>(Type)]));
}

engine::Node* DressPickPanel::Picture(int type) const { return node()->Find(kPictures[std::clamp(type, 0, kTokenType)]); }

DressPanel* DressPickPanel::Play() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? DressHooks::ShowingPanel(*mgr) : nullptr;
}

void DressPickPanel::OnClickedBuy1Btn() {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<DressPickPanel> self = handle<DressPickPanel>();
    bridge->ShowVideo(
        [self, type = Type] {
            // Watched is watched: a panel gone before the answer still pays, without flights.
            DressPickPanel* panel = self.get();
            // Positions, the game panel and the manager are all read before the close below,
            // because they are reached through this popup.
            const engine::Vec3 from = panel && panel->Icon ? panel->Icon->position() : engine::Vec3{};
            const engine::Node* tokens = panel ? panel->Picture(kTokenType) : nullptr;
            const engine::Vec3 tokensFrom = tokens ? tokens->position() : from;
            DressPanel* play = panel ? panel->Play() : nullptr;
            CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
            if (panel) panel->OnClickedCloseBtn();
            Videos(type) += 1;
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(kVideoCode);
            // A showing game panel takes the reward through its animation. Only without one is the
            // map tried, and with neither the record is credited and saved right here.
            if (play) return play->DressPickAnimation(from, type, 1);
            if (DressMapPanel* map = mgr ? DressHooks::Map(*mgr) : nullptr) return map->DressPickAnimation(tokensFrom, kVideoTokens);
            DressHooks::Data().Count += kVideoTokens;
            PlayerDataManager::Save();
        },
        nullptr);
}

void DressPickPanel::OnClickedBuy2Btn() { Buy(Schedule().Price1Id, true); }

void DressPickPanel::OnClickedBuy3Btn() { Buy(Schedule().Price2Id, false); }

// `best` marks the first offer. It travels into the callback so that IsBest is cleared only after
// the payment succeeds, not when the button is pressed.
void DressPickPanel::Buy(int priceId, bool best) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<DressPickPanel> self = handle<DressPickPanel>();
    bridge->Buy(priceId, Tag(Type, priceId),
                [self, best] {
                    if (DressPickPanel* panel = self.get()) return panel->BuySuccess(best);
                    // Paid is paid: a panel gone before the answer still delivers, without flights.
                    DressData& record = DressHooks::Data();
                    if (best) record.IsBest = false;
                    Credit(record);
                    PlayerDataManager::Save();
                },
                nullptr);
}

// Must add the same goods as the two panel branches of BuySuccess: one of each prop and kTokens
// tokens.
void DressPickPanel::Credit(DressData& record) {
    record.TipCount += 1;
    record.TimeCount += 1;
    record.HelpCount += 1;
    record.Count += kTokens;
}

// The goods, the spent first offer and the save go together; the flights only show them.
void DressPickPanel::BuySuccess(bool best) {
    DressData& record = DressHooks::Data();
    if (best) record.IsBest = false;
    // Each branch adds to the record only what it does not hand to a panel's DressPickAnimation.
    // Here the tokens are added and the three props handed over; on the map it is the reverse.
    // Keep that split when changing the bundle, or goods may be paid twice or not at all.
    if (DressPanel* play = Play()) {
        record.Count += kTokens;
        for (int type = 0; type < kTokenType; ++type) {
            const engine::Node* picture = Picture(type);
            play->DressPickAnimation(picture ? picture->position() : engine::Vec3{}, type, 1);
        }
    } else {
        const CanvasMgr* mgr = canvasMgr();
        const engine::Node* tokens = Picture(kTokenType);
        if (DressMapPanel* map = mgr ? DressHooks::Map(*mgr) : nullptr) {
            record.TipCount += 1;
            record.TimeCount += 1;
            record.HelpCount += 1;
            map->DressPickAnimation(tokens ? tokens->position() : engine::Vec3{}, kTokens);
        } else {
            Credit(record);
        }
    }
    PlayerDataManager::Save();
    // Closing comes last because the branches above read picture positions from this popup's
    // nodes.
    OnClickedCloseBtn();
}

// Resumes the game panel whether or not anything was bought, so the success paths close through
// here too. When no game panel is showing, only the base close runs.
void DressPickPanel::OnClickedCloseBtn() {
    if (DressPanel* play = Play()) play->Resume();
    BasePanel::OnClickedCloseBtn();
}

// --- revive

const PartTable<DressRevivePanel>& DressRevivePanel::Parts() {
    using P = DressRevivePanel;
    using engine::Text;
    static const PartTable<P> table(DressHooks::kRevivePanel,
                                    {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                                     ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                                     ComponentPart<Text>("bg/VideoBtn/VideoBtnText", &P::VideoBtnText, PartKind::Text),
                                     ComponentPart<Text>("bg/DiamondBtn/DiamondBtnText", &P::DiamondBtnText, PartKind::Text),
                                     ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn),
                                     ButtonPart("bg/VideoBtn", &P::OnClickedVideoBtn),
                                     ButtonPart("bg/DiamondBtn", &P::OnClickedDiamondBtn)});
    return table;
}

void DressRevivePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 3136));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, 3137));
    NodeLookup::Write(VideoBtnText, "<sprite=0> " + PanelParts::Text(mgr, 14));
    NodeLookup::Write(DiamondBtnText, PanelParts::Text(mgr, 3138));
}

void DressRevivePanel::Init(const std::any&) { ShowAni(); }

// The manager is fetched before the close and used after it, so opening the map does not need the
// closed popup. The house is quit first, before the map is shown with Fail.
void DressRevivePanel::OnClickedQuitBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (auto* play = mgr ? dynamic_cast<DressPanel*>(mgr->GetPanel(DressHooks::kPanel)) : nullptr) play->Quit();
    BasePanel::OnClickedCloseBtn();
    if (mgr) mgr->ShowDressMapPanel(DressMapStatus::Fail);
}

void DressRevivePanel::OnClickedVideoBtn() {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<DressRevivePanel> self = handle<DressRevivePanel>();
    bridge->ShowVideo(
        [self] {
            if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(kActivityCode<Activity::Dress, 1, 2>);
            if (DressRevivePanel* panel = self.get()) panel->Revived();
        },
        nullptr);
}

void DressRevivePanel::OnClickedDiamondBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Exactly 20 diamonds are enough. With 19 the store opens, nothing is charged and this popup
    // is not closed.
    if (Player().Diamond < kDiamonds) {
        if (mgr) mgr->ShowStorePanel(true);
        return;
    }
    StoreUi::ChangeDiamond(-kDiamonds);
    if (const PlatfromMgr* b = PlatfromMgr::getInstance()) b->SendUmengEvent(kActivityCode<Activity::Dress, 1, 1>);
    Revived();
}

// Shared end of the video and diamond paths, run once the price is taken or the video is watched.
// The cast gives null if no game panel is found, and then the popup just closes.
void DressRevivePanel::Revived() {
    const CanvasMgr* mgr = canvasMgr();
    if (auto* play = mgr ? dynamic_cast<DressPanel*>(mgr->GetPanel(DressHooks::kPanel)) : nullptr) play->Revive();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
