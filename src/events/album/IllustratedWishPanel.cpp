/*
 * Runs the wish: the player puts three spare cards into slots, names a wanted card, and gets one
 * card back. Slots store positions in List, not keys, so List and ChooseList must stay in step
 * until the wish turns them into keys. LotteryStartAnimation settles the result first and then
 * plays a timed show under a mask; LotteryFinishAnimation opens the result panel, whose callback
 * runs Refresh to empty the slots. While wishing_ is set, a new wish, the removal of a card and
 * closing are refused.
 */
#include "events/album/IllustratedWishPanel.h"

#include <algorithm>
#include <functional>

#include "core/ExtendTools.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/data/IllustratedData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumSeasonRules.h"
#include "events/album/AlbumView.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedWishPanel";
constexpr engine::Vec2 kCellBox{124, 124};
constexpr engine::Vec2 kSlotBox{160, 160};
constexpr float kRise = 40;
constexpr float kRiseSeconds = 0.2f;
constexpr int kJitters = 8;
// At 0.08 s a step this lasts 1.28 s, as long as the ball's 32 steps of 0.04 s, so photo and ball
// stop together. Change one and the other needs changing too.
constexpr int kPhotoJitters = 16;
constexpr float kJitterStep = 0.08f;
constexpr float kJitterSeconds = kJitters * kJitterStep;
constexpr float kFlySeconds = 0.5f;
// A multiple of four, so the last step, number 31, brings the ball back to 0 degrees.
constexpr int kRocks = 32;
constexpr float kRockStep = 0.04f;
constexpr float kRockSeconds = kRocks * kRockStep;
constexpr float kRockAngle = 3;
constexpr engine::Vec3 kPhotoRest{-2, 50, 0};
constexpr engine::Vec3 kFires[] = {{-264, 27, 0}, {257, 32, 0}, {296, 11, 0}};

float Sign() { return engine::Random::Range(0.0f, 1.0f) >= 0.5f ? 1.0f : -1.0f; }

// `moves` steps about `start`, each but the last a random 1 to 3 off on both axes; the node
// then rests on `start` and `then` runs.
void Shock(engine::Node* n, engine::Vec3 start, int moves, std::function<void()> then = nullptr) {
    if (!n || moves < 1) return;
    engine::Vec3 to = start;
    if (moves > 1) {
        // One distance serves both axes and only the signs differ, so each step lies on a
        // diagonal: r = 2 gives (2, 2), (2, -2), (-2, 2) or (-2, -2).
        const float r = engine::Random::Range(1.0f, 3.0f);
        const float x = Sign();
        to += engine::Vec3{x * r, Sign() * r, 0};
    }
    engine::Tweens::LocalMove(n, to, kJitterStep).OnComplete([held = n->handle(), start, moves, then] {
        engine::Node* node = held.get();
        if (!node) return;
        if (moves > 1) return Shock(node, start, moves - 1, then);
        // Tweens are killed before `then` runs; the other way round, the movement that `then`
        // starts would be killed as well.
        engine::Tweens::Kill(node);
        node->SetLocalPosition(start);
        if (then) then();
    });
}

// The ball rocks +3, 0, -3, 0 degrees, one step each 0.04 s.
void Rock(engine::Node* ball, int step) {
    if (!ball || step >= kRocks) return;
    const float angle = step % 4 == 0 ? kRockAngle : step % 4 == 2 ? -kRockAngle : 0;
    // The next step gets whatever the handle yields; a destroyed ball gives null, and the check at
    // the top ends the chain.
    engine::Tweens::Rotate(ball, {0, 0, angle}, kRockStep).SetEase(engine::Ease::Linear).OnComplete([held = ball->handle(), step] {
        Rock(held.get(), step + 1);
    });
}

// Resets scale, angles and position together; a null parent leaves the node where it hangs.
void Place(engine::Node* n, engine::Node* parent, engine::Vec3 at) {
    if (!n) return;
    if (parent) n->SetParent(parent, false);
    n->SetLocalScale({1, 1, 1});
    n->SetLocalEulerAngles({0, 0, 0});
    n->SetLocalPosition(at);
}

// Without a parent nothing is made and nothing logged; only a prefab that fails to load is
// reported.
void Made(const char* prefab, engine::Node* parent, engine::Vec3 at) {
    if (!parent) return;
    if (engine::Node* made = engine::Resources::Instantiate(prefab, parent)) Place(made, nullptr, at);
    else engine::Log::Error(kOwner, ": ", prefab, " is missing");
}

void Pop(engine::Node* icon) {
    if (!icon) return;
    engine::Tweens::Scale(icon, 0.9f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([held = icon->handle()] {
        if (engine::Node* n = held.get()) engine::Tweens::Scale(n, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
    });
}

}  // namespace

const PartTable<IllustratedWishPanel>& IllustratedWishPanel::Parts() {
    using P = IllustratedWishPanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc4Text", &P::Desc4Text, PartKind::Text),
        ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/Gray/GrayText", &P::GrayText, PartKind::Text),
        NodePart("bg/Choose", &P::Choose),
        NodePart("bg/Choose/View/Content", &P::Content),
        NodePart("bg/Choose/Item", &P::Item),
        NodePart("bg/Btn", &P::Btn),
        NodePart("bg/Gray", &P::Gray),
        NodePart("bg/FirePrefab", &P::FirePrefab),
        ComponentPart<engine::Image>("bg/WishBall/Photo", &P::Photo, PartKind::Image),
        NodePart("bg/WishBall", &P::WishBall),
        NodePart("bg/WishBall/EmptyPhoto", &P::EmptyPhoto),
        NodePart("bg/EffectParent", &P::EffectParent),
        PathPart<P>("bg/item1/ChoosePhoto0"), PathPart<P>("bg/item2/ChoosePhoto1"), PathPart<P>("bg/item3/ChoosePhoto2"),
        PathPart<P>("bg/ChooseTransform0"), PathPart<P>("bg/ChooseTransform1"), PathPart<P>("bg/ChooseTransform2"),
        ButtonPart<P>("bg/Btn", &P::OnClickedLotteryBtn),
        ButtonPart<P>("bg/WishBtn", &P::OnClickedWishBtn),
        PathPart<P>("bg/WishBtn/Text", PartKind::Text),
        ButtonPart<P>("bg/InfoBtn", &P::OnClickedInfoBtn),
        ButtonPart<P>("bg/Choose/HideChooseBtn", &P::OnClickedHideChooseBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedWishPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    engine::Node& root = *node();
    for (int k = 0; k < kSlots; ++k) {
        const std::string n = std::to_string(k);
        ChooseTransform[static_cast<size_t>(k)] = root.Find("bg/ChooseTransform" + n);
        // Items count from 1 but slots and photos from 0, so slot 0 is item1 with ChoosePhoto0.
        ChoosePhoto[static_cast<size_t>(k)] = root.Find("bg/item" + std::to_string(k + 1) + "/ChoosePhoto" + n);
        StoreUi::OnClick(root.Find("bg/item" + std::to_string(k + 1)), [this, k] { OnClickedChooseBtn(k); });
        if (engine::Node* photo = ChoosePhoto[static_cast<size_t>(k)])
            StoreUi::OnClick(photo->Find("reduce"), [this, k] { OnClickedReduceBtn(k); });
    }
    for (const engine::Vec3 at : kFires) Made("prefab/Fire", FirePrefab, at);
    // The order of these two matters: the rest of the panel addresses them as children 0 and 1 of
    // EffectParent, the first for rest and the second for the draw.
    Made("prefab/IllustratedDelay", EffectParent, {0, 118, 0});
    Made("prefab/IllustratedLottery", EffectParent, {0, 229, 0});
    const std::pair<engine::Text*, int> texts[] = {{TitleText, kTitleRow}, {Desc1Text, kDesc1Row}, {Desc3Text, kDesc3Row},
                                                   {Desc4Text, kDesc4Row}, {BtnText, kBtnRow}, {GrayText, kBtnRow}};
    for (const auto& [text, row] : texts) NodeLookup::Write(text, AlbumView::Text(*this, row));
    NodeLookup::WriteText(root.Find("bg/WishBtn/Text"), AlbumView::Text(*this, kSeekRow));
}

void IllustratedWishPanel::Init(const std::any&) {
    List.clear();
    // -1 marks an empty slot, because 0 is a valid position in List.
    ChooseList = {-1, -1, -1};
    DisappearList.clear();
    for (int k = 0; k < kSlots; ++k) {
        // Choosing a card moves its mark into that card's cell, so the marks are brought back to
        // bg and hidden before a new round.
        if (engine::Node* mark = ChooseTransform[static_cast<size_t>(k)]) {
            mark->SetParent(node()->Find("bg"), false);
            mark->SetActive(false);
        }
        NodeLookup::Show(ChoosePhoto[static_cast<size_t>(k)], false);
    }
    ChooseTarget = -1;
    SeekItem.clear();
    RandomItem.clear();
    wishing_ = false;
    if (Photo) Photo->node()->SetActive(false);
    Desc2Init();
    // Both effects must exist before they are addressed by index; with fewer children the switch
    // is skipped.
    if (EffectParent && EffectParent->children().size() >= 2) {
        EffectParent->children()[0]->SetActive(true);
        EffectParent->children()[1]->SetActive(false);
    }
    ShowAni();
    BtnInit();
    NodesInit(false);
    PhotoInit();
}

void IllustratedWishPanel::Desc2Init() {
    // The row carries the placeholder |A|, which is replaced by the current wish count; it is read
    // again on each call, so Refresh can show the new number.
    NodeLookup::Write(Desc2Text, ExtendTools::ReplaceAll(AlbumView::Text(*this, kDesc2Row), "|A|",
                                                         std::to_string(AlbumEvent::Data().WishCount)));
}

// Swaps two views: the card chooser with texts 3 and 4, or the front page with texts 1 and 2.
void IllustratedWishPanel::NodesInit(bool chooser) {
    NodeLookup::Show(Choose, chooser);
    NodeLookup::Show(Desc3Text ? Desc3Text->node() : nullptr, chooser);
    NodeLookup::Show(Desc4Text ? Desc4Text->node() : nullptr, chooser);
    NodeLookup::Show(Desc1Text ? Desc1Text->node() : nullptr, !chooser);
    NodeLookup::Show(Desc2Text ? Desc2Text->node() : nullptr, !chooser);
}

// The live button needs all three slots filled; with positions 4, 0 and -1 the grey one shows.
void IllustratedWishPanel::BtnInit() {
    const bool full = std::all_of(ChooseList.begin(), ChooseList.end(), [](int p) { return p >= 0; });
    NodeLookup::Show(Btn, full);
    NodeLookup::Show(Gray, !full);
}

void IllustratedWishPanel::PhotoInit() {
    NodeLookup::Show(Photo ? Photo->node() : nullptr, !SeekItem.empty());
    NodeLookup::Show(EmptyPhoto, SeekItem.empty());
}

// An empty key clears the wish and brings back the empty photo. Otherwise the photo gets a general
// picture, chosen by whether the card's theme belongs to a season; a card without a theme gets the
// non-season one.
void IllustratedWishPanel::SetSeekItem(const std::string& key) {
    SeekItem = key;
    PhotoInit();
    if (key.empty() || !Photo) return;
    const IllustratedItemConfigs* theme = AlbumSeasonRules::ThemeOf(AlbumEvent::Configs(), key);
    Photo->SetSprite(std::string("icon/illustrated_info_") + (theme && theme->IsSeason ? "2" : "1"));
    Photo->SetNativeSize();
}

void IllustratedWishPanel::ShowChoose() {
    NodesInit(true);
    if (Choose) {
        // The chooser starts flat and unfolds in 0.2 s to full height.
        Choose->SetLocalScale({1, 0, 0});
        engine::Tweens::Scale(Choose, engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::Linear);
    }
    ContentInit();
}

void IllustratedWishPanel::ContentInit() {
    // The list is rebuilt each time the chooser opens, and a cell's position in Content equals the
    // card's position in List, which the tap handlers rely on.
    List = AlbumSeasonRules::Spares(AlbumEvent::Configs(), AlbumEvent::Data(), Player().Level, AlbumEvent::SeasonId());
    for (int p = 0; p < static_cast<int>(List.size()); ++p)
        ItemInit(AlbumView::Cell(Content, Item, p), List[static_cast<size_t>(p)], p);
    AlbumView::HideFrom(Content, static_cast<int>(List.size()));
}

void IllustratedWishPanel::ItemInit(engine::Node* cell, const std::string& key, int p) {
    if (!cell) return;
    const IllustratedItemChildConfigs* card = AlbumSeasonRules::Card(AlbumEvent::Configs(), key);
    AlbumView::CardPicture(NodeLookup::At<engine::Image>(*cell, "icon", kOwner), key, kCellBox);
    AlbumView::Stars(cell, card ? card->Star : 1, -34, 32);
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "desc", kOwner), AlbumView::Text(*this, card ? card->LanguageId : 0));
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "code", kOwner), key);
    // Shown only on cards that sit in no slot, so a reopened chooser reflects the picks already
    // made.
    NodeLookup::Show(cell->Find("Empty4Raycast"), std::find(ChooseList.begin(), ChooseList.end(), p) == ChooseList.end());
    ExtendTools::RemoveAllListener(cell);
    StoreUi::OnClick(cell, [this, p] { OnClickedItemBtn(p); });
}

void IllustratedWishPanel::OnClickedChooseBtn(int slot) {
    // With the chooser already open, a tap on another slot only changes the target and does not
    // replay the opening or refill the cells.
    if (!NodeLookup::IsShown(Choose)) ShowChoose();
    ChooseTarget = slot;
}

// Picks the slot for the next card: the one the player tapped, else the first empty one, else the
// one filled longest ago. With slots filled in the order 1, 0, 2 and no target, slot 1 is replaced
// and taken off the queue; the caller adds it again at the end.
int IllustratedWishPanel::GetChooseListIndex() {
    if (ChooseTarget >= 0) return ChooseTarget;
    for (int s = 0; s < kSlots; ++s)
        if (ChooseList[static_cast<size_t>(s)] < 0) return s;
    if (DisappearList.empty()) return 0;
    const int oldest = DisappearList.front();
    DisappearList.erase(DisappearList.begin());
    return oldest;
}

void IllustratedWishPanel::OnClickedItemBtn(int p) {
    if (p < 0 || p >= static_cast<int>(List.size())) return;
    const auto held = std::find(ChooseList.begin(), ChooseList.end(), p);
    // A second tap on a chosen card takes it back out of its slot instead of using up another.
    if (held != ChooseList.end()) {
        const int s = static_cast<int>(held - ChooseList.begin());
        *held = -1;
        NodeLookup::Show(ChooseTransform[static_cast<size_t>(s)], false);
        ChoosePhotoItemInit(s);
        // A freed slot must leave the queue too, or it would later count as older than it is.
        if (auto at = std::find(DisappearList.begin(), DisappearList.end(), s); at != DisappearList.end()) DisappearList.erase(at);
        return BtnInit();
    }
    const int slot = std::clamp(GetChooseListIndex(), 0, kSlots - 1);
    ChooseList[static_cast<size_t>(slot)] = p;
    // The cell may be missing even though the card is in List; then the slot is still filled, only
    // without a mark.
    engine::Node* cell = Content && p < static_cast<int>(Content->children().size()) ? Content->children()[static_cast<size_t>(p)].get() : nullptr;
    if (engine::Node* mark = ChooseTransform[static_cast<size_t>(slot)]; mark && cell) {
        mark->SetActive(true);
        Place(mark, cell, {0, 4, 0});
        Pop(mark->Find("icon"));
    }
    // The tapped slot counts for one card only; the next pick falls back to the first empty or
    // oldest slot.
    ChooseTarget = -1;
    DisappearList.push_back(slot);
    BtnInit();
    ChoosePhotoItemInit(slot);
}

// Redraws one slot from ChooseList: an empty slot hides its photo, a filled one gets the card's
// picture, stars and name along with its remove button.
void IllustratedWishPanel::ChoosePhotoItemInit(int slot) {
    engine::Node* photo = ChoosePhoto[static_cast<size_t>(slot)];
    const int p = ChooseList[static_cast<size_t>(slot)];
    NodeLookup::Show(photo, p >= 0);
    if (!photo || p < 0 || p >= static_cast<int>(List.size())) return;
    const std::string& key = List[static_cast<size_t>(p)];
    const IllustratedItemChildConfigs* card = AlbumSeasonRules::Card(AlbumEvent::Configs(), key);
    AlbumView::CardPicture(NodeLookup::At<engine::Image>(*photo, "icon", kOwner), key, kSlotBox);
    AlbumView::Stars(photo, card ? card->Star : 1, -48, 36);
    NodeLookup::Write(NodeLookup::At<engine::Text>(*photo, "desc", kOwner), AlbumView::Text(*this, card ? card->LanguageId : 0));
    NodeLookup::Show(photo->Find("reduce"), true);
}

void IllustratedWishPanel::OnClickedReduceBtn(int slot) {
    // Refused during a wish, when the photos are being animated and their cards are already spent.
    if (slot < 0 || slot >= kSlots || wishing_) return;
    const int p = ChooseList[static_cast<size_t>(slot)];
    // The position is read before the slot is cleared, since it is the only link back to the
    // card's cell.
    if (p >= 0 && Content && p < static_cast<int>(Content->children().size()))
        NodeLookup::Show(Content->children()[static_cast<size_t>(p)]->Find("Empty4Raycast"), true);
    ChooseList[static_cast<size_t>(slot)] = -1;
    NodeLookup::Show(ChooseTransform[static_cast<size_t>(slot)], false);
    NodeLookup::Show(ChoosePhoto[static_cast<size_t>(slot)], false);
    if (auto at = std::find(DisappearList.begin(), DisappearList.end(), slot); at != DisappearList.end()) DisappearList.erase(at);
    BtnInit();
}

void IllustratedWishPanel::OnClickedHideChooseBtn() { NodesInit(false); }

void IllustratedWishPanel::OnClickedWishBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedSeekPanel();
}

void IllustratedWishPanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedWishHelpPanel();
}

void IllustratedWishPanel::OnClickedLotteryBtn() {
    if (wishing_) return;
    // Without a wanted card the player gets a notice and is taken to the page for choosing one;
    // the slots stay as they are.
    if (SeekItem.empty()) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kNoWishRow);
        return OnClickedWishBtn();
    }
    // Each position must lie within List, because the next step indexes it without a check of its
    // own.
    if (!std::all_of(ChooseList.begin(), ChooseList.end(), [this](int p) { return p >= 0 && p < static_cast<int>(List.size()); }))
        return;
    NodesInit(false);
    LotteryStartAnimation();
}

// The result is saved before the first picture moves; the animation only shows it.
void IllustratedWishPanel::LotteryStartAnimation() {
    std::array<std::string, kSlots> spent;
    // Positions become keys here, so the wish no longer depends on the order of List.
    for (int s = 0; s < kSlots; ++s) spent[static_cast<size_t>(s)] = List[static_cast<size_t>(ChooseList[static_cast<size_t>(s)])];
    RandomItem = AlbumSeason::Wish(spent, SeekItem);
    // An empty result ends here, before the flag and the mask are set, so the panel stays usable
    // and the slots keep their cards.
    if (RandomItem.empty()) return;
    wishing_ = true;
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const engine::Vec3 photo = Photo ? Photo->node()->position() : engine::Vec3{};
    for (int s = 0; s < kSlots; ++s) {
        engine::Node* picture = ChoosePhoto[static_cast<size_t>(s)];
        if (!picture) continue;
        NodeLookup::Show(picture->Find("reduce"), false);
        // The raised point is worked out once and passed on, so the shaking centres on it and the
        // flight starts from there.
        const engine::Vec3 risen = picture->localPosition() + engine::Vec3{0, kRise, 0};
        const engine::NodeHandle held = picture->handle();
        const auto fly = [held, s, photo] {
            engine::Node* p = held.get();
            if (!p) return;
            // Tilts the three pictures by -10, 0 and 10 degrees for slots 0, 1 and 2 as they
            // shrink towards the photo.
            engine::Tweens::Rotate(p, {0, 0, 10.0f * static_cast<float>(s) - 10}, 0.2f);
            engine::Tweens::Scale(p, 0.3f, kFlySeconds).SetEase(engine::Ease::Linear);
            engine::Tweens::Move(p, photo, kFlySeconds).SetEase(engine::Ease::Linear);
        };
        engine::Tweens::LocalMove(picture, risen, kRiseSeconds).SetEase(engine::Ease::Linear).OnComplete([held, risen, fly] {
            Shock(held.get(), risen, kJitters, fly);
        });
    }
    // Starts when the pictures have landed: 0.2 s rising, 0.64 s shaking and 0.5 s flying make
    // 1.34 s. The timer does not wait for the tweens, so a changed step must be changed in this
    // sum as well.
    ExtendTools::SetTimeOut(this, [this] {
        for (engine::Node* picture : ChoosePhoto) NodeLookup::Show(picture, false);
        if (EffectParent && EffectParent->children().size() >= 2) {
            EffectParent->children()[0]->SetActive(false);
            EffectParent->children()[1]->SetActive(true);
        }
        Rock(WishBall, 0);
        if (Photo) Shock(Photo->node(), Photo->node()->localPosition(), kPhotoJitters);
    }, kRiseSeconds + kJitterSeconds + kFlySeconds);
    // The rocking adds 1.28 s, so the result comes 2.62 s after the start. Both timers are set
    // now, counted from the same moment.
    ExtendTools::SetTimeOut(this, [this] { LotteryFinishAnimation(); }, kRiseSeconds + kJitterSeconds + kFlySeconds + kRockSeconds);
}

void IllustratedWishPanel::LotteryFinishAnimation() {
    if (EffectParent && EffectParent->children().size() >= 2) {
        EffectParent->children()[0]->SetActive(true);
        EffectParent->children()[1]->SetActive(false);
    }
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // Takes away the mask put up at the start, before the result panel opens.
    mgr->HideTopMask();
    // The result panel may outlive this one, so its callback reaches the panel through a handle.
    const engine::Handle<IllustratedWishPanel> held = handle<IllustratedWishPanel>();
    mgr->ShowIllustratedGetWishPanel(RandomItem, SeekItem, [held] {
        if (IllustratedWishPanel* panel = held.get()) panel->Refresh();
    });
}

void IllustratedWishPanel::Refresh() {
    // Must come first: OnClickedReduceBtn, used below to empty the slots, returns at once while
    // the flag is set.
    wishing_ = false;
    // A granted wish is cleared; if another card came, the wanted one stays for the next try.
    if (RandomItem == SeekItem) SeekItem.clear();
    Desc2Init();
    for (int s = 0; s < kSlots; ++s) {
        engine::Node* picture = ChoosePhoto[static_cast<size_t>(s)];
        if (!picture) continue;
        engine::Tweens::Kill(picture);
        // Undoes the flight, which left the picture tilted, moved and at 0.3 scale; the null
        // parent keeps it inside its item.
        Place(picture, nullptr, {0, 0, 0});
    }
    if (WishBall) {
        engine::Tweens::Kill(WishBall);
        WishBall->SetLocalEulerAngles({0, 0, 0});
    }
    if (Photo) {
        engine::Tweens::Kill(Photo->node());
        // Uses the fixed rest point rather than the current position, so a shake cut short cannot
        // leave the photo displaced.
        Photo->node()->SetLocalPosition(kPhotoRest);
    }
    PhotoInit();
    NodesInit(false);
    // Empties the slots the same way a tap on the remove button does, so marks, photos, queue and
    // buttons are all reset together.
    for (int s = 0; s < kSlots; ++s) OnClickedReduceBtn(s);
}

void IllustratedWishPanel::OnClickedCloseBtn() {
    if (wishing_) return;
    // Timer callbacks use this panel directly, so pending ones are dropped before it closes.
    ExtendTools::UnsetTimeOutAll(this);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
