/*
 * Draws one album card when the panel opens, then stages its reveal with a skeleton camera, a
 * growing card and a burst behind it. Init settles the result first and fills the card while it is
 * hidden; after the opening animation Reveal plays the camera takes and BringCard shows the card.
 * The confirm button is hidden at the start and comes back through a timer that also takes the
 * mask away. Delayed callbacks hold a handle instead of a bare pointer and do nothing when the
 * panel is gone.
 */
#include "events/album/IllustratedLotteryPanel.h"

#include "core/ConfigMgr.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedLotteryPanel";
constexpr float kConfirmDelay = 2.0f;
constexpr float kCardScale = 0.48f;

// Keeps a component already on the node and loads data only when it has none, so a prefab with its
// own skeleton stays as it is.
void LoadCamera(engine::Node* camera) {
    if (!camera) return;
    auto* skeleton = camera->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = camera->AddComponent<engine::SkeletonAnimation>();
    if (skeleton->data()) return;
    const auto text = engine::Resources::LoadText(IllustratedLotteryPanel::kCameraData);
    if (!text) return engine::Log::Warning(kOwner, ": no camera data ", IllustratedLotteryPanel::kCameraData);
    skeleton->SetSkeletonData(engine::SkeletonData::Parse(*text, IllustratedLotteryPanel::kCameraData));
}

// The key's theme and card number; none when the key names no card of the list.
std::pair<const IllustratedItemConfigs*, int> CardOf(const std::string& key) {
    // Key 12_3 gives theme 12 and card 3. atoi yields 0 when no digits follow, so 12_ fails the n
    // < 1 test, just as a number past the end of Items fails the upper one.
    const size_t cut = key.find('_');
    if (cut == std::string::npos) return {nullptr, 0};
    const IllustratedItemConfigs* theme = AlbumEvent::Theme(std::atoi(key.substr(0, cut).c_str()));
    const int n = std::atoi(key.substr(cut + 1).c_str());
    if (!theme || n < 1 || n > static_cast<int>(theme->Items.size())) return {nullptr, 0};
    return {theme, n};
}

}  // namespace

const PartTable<IllustratedLotteryPanel>& IllustratedLotteryPanel::Parts() {
    using P = IllustratedLotteryPanel;
    // Built on the first call and shared by every instance, since it holds member pointers and not
    // node addresses. bg/Btn appears twice, once for the node field and once for its click. Effect
    // has no entry because BringCard creates it.
    static const PartTable<P> table(kOwner, {
        NodePart("bg/PermanentCamera", &P::PermanentCamera),
        NodePart("bg/SeasonCamera", &P::SeasonCamera),
        NodePart("bg/Item", &P::Item),
        ComponentPart<engine::Image>("bg/Item/ItemIcon", &P::ItemIcon, PartKind::Image),
        ComponentPart<engine::Text>("bg/Item/ItemDesc1Text", &P::ItemDesc1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/Item/ItemDesc2Text", &P::ItemDesc2Text, PartKind::Text),
        NodePart("bg/Item/ItemNew", &P::ItemNew),
        NodePart("bg/Item/Star", &P::Star),
        NodePart("bg/Btn", &P::Btn),
        ComponentPart<engine::Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn),
        NodePart("bg/Guang", &P::Guang),
    });
    return table;
}

void IllustratedLotteryPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(BtnText, AlbumView::Text(*this, kConfirmRow));
    LoadCamera(PermanentCamera);
    LoadCamera(SeasonCamera);
    if (Guang) engine::Resources::Instantiate("prefab/Guang", Guang);
}

engine::SkeletonAnimation* IllustratedLotteryPanel::Camera() const {
    // This choice must match the node Init shows, or the takes would play on the hidden camera.
    engine::Node* camera = Type == PieceType::Card ? PermanentCamera : SeasonCamera;
    return camera ? camera->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// The card is drawn and recorded (and saved) before any animation, so an early close neither
// loses nor repeats it.
void IllustratedLotteryPanel::Init(const std::any& data) {
    const auto* type = std::any_cast<PieceType>(&data);
    // The pointer form of any_cast gives null for an empty or differently typed argument, so such
    // a call draws a Card pack.
    Type = type ? *type : PieceType::Card;
    const AlbumEvent::Drawn drawn = AlbumEvent::DrawPack(Type);
    Lottery = drawn.key;
    if (Lottery.empty()) {
        // Closed once the manager has finished opening it, so it is not left in the shown list.
        const engine::Handle<IllustratedLotteryPanel> held = handle<IllustratedLotteryPanel>();
        engine::Tweens::Sequence().AppendCallback([held] {
            // Naming the base version skips the override, which could open the album.
            if (IllustratedLotteryPanel* panel = held.get()) panel->BasePanel::OnClickedCloseBtn();
        });
        return;
    }
    NodeLookup::Show(Btn, false);
    NodeLookup::Show(ItemNew, drawn.fresh);
    NodeLookup::Show(Guang, false);
    // Effect may remain from an earlier reveal, as it is created once and then reused.
    NodeLookup::Show(Effect, false);
    NodeLookup::Show(PermanentCamera, Type == PieceType::Card);
    NodeLookup::Show(SeasonCamera, Type != PieceType::Card);
    if (engine::SkeletonAnimation* camera = Camera()) camera->SetAnimation(0, "1stand3", true);
    FillCard();
    AlbumEvent::RefreshTips();
    const engine::Handle<IllustratedLotteryPanel> held = handle<IllustratedLotteryPanel>();
    ShowAni([held] {
        if (IllustratedLotteryPanel* panel = held.get()) panel->Reveal();
    });
}

void IllustratedLotteryPanel::FillCard() {
    NodeLookup::Show(Item, false);
    const auto [theme, n] = CardOf(Lottery);
    if (!theme) return engine::Log::Error(kOwner, ": card ", Lottery, " is not in the album");
    // Card numbers start at 1, so card 3 reads Items[2]; CardOf has already checked the range.
    const IllustratedItemChildConfigs& card = theme->Items[static_cast<size_t>(n - 1)];
    AlbumView::CardPicture(ItemIcon, Lottery, {390, 390});
    NodeLookup::Write(ItemDesc1Text, AlbumView::Text(*this, card.LanguageId));
    NodeLookup::Write(ItemDesc2Text, AlbumRules::Code(theme->Index, n));
    AlbumView::Stars(Star, card.Star, -110, 84);
}

// The camera shoots, then the card comes out; the confirm button waits 2 s into the second take.
void IllustratedLotteryPanel::Reveal() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const engine::Handle<IllustratedLotteryPanel> held = handle<IllustratedLotteryPanel>();
    // Both branches below end in this step: mask off and button on together.
    const auto release = [held] {
        IllustratedLotteryPanel* panel = held.get();
        if (!panel) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
        NodeLookup::Show(panel->Btn, true);
    };
    engine::SkeletonAnimation* camera = Camera();
    // Without both takes the card comes out at once, and the button still waits its 2 s.
    if (!camera || !camera->HasAnimation("1stand1") || !camera->HasAnimation("1stand2")) {
        BringCard();
        engine::Tweens::Sequence().AppendInterval(kConfirmDelay).AppendCallback(release);
        return;
    }
    engine::Tweens::Sequence().AppendInterval(0.2f).AppendCallback([held, release] {
        IllustratedLotteryPanel* panel = held.get();
        engine::SkeletonAnimation* cam = panel ? panel->Camera() : nullptr;
        if (!cam) return;
        // The first take starts 0.2 s after Reveal. When it completes, the 2 s timer and the
        // second take start together, and the card appears when that take ends. The button
        // therefore follows the timer and not the length of the second take.
        cam->SetAnimation(0, "1stand1", false)->complete = [held, release](engine::TrackEntry&) {
            IllustratedLotteryPanel* p = held.get();
            engine::SkeletonAnimation* c = p ? p->Camera() : nullptr;
            if (!c) return;
            engine::Tweens::Sequence().AppendInterval(kConfirmDelay).AppendCallback(release);
            c->SetAnimation(0, "1stand2", false)->complete = [held](engine::TrackEntry&) {
                if (IllustratedLotteryPanel* q = held.get()) q->BringCard();
            };
        };
    });
}

void IllustratedLotteryPanel::BringCard() {
    if (engine::SkeletonAnimation* camera = Camera()) camera->SetAnimation(0, "1stand3", true);
    if (!Item) return;
    Item->SetActive(true);
    // The start pose is set before the tweens begin: from scale 0 and 290 or 320 below, the card
    // reaches its parent's origin at scale 0.48 in 0.5 s.
    Item->SetLocalScale({0, 0, 0});
    Item->SetLocalPosition({0, Type == PieceType::Card ? -290.0f : -320.0f, 0});
    engine::Tweens::LocalMove(Item, {0, 0, 0}, 0.5f).SetEase(engine::Ease::Linear);
    engine::Tweens::Scale(Item, kCardScale, 0.5f).SetEase(engine::Ease::Linear);
    NodeLookup::Show(Guang, true);
    if (!Effect) {
        // The burst spreads behind the card it reveals, never over it.
        engine::Node* under = Item->parent() ? Item->parent() : node();
        Effect = engine::Resources::Instantiate("prefab/" + std::string(ConfigMgr::IllustratedInfoEffect), under);
        // The index has meaning only among Item's own siblings, so it is not applied when the
        // burst had to go under the panel node.
        if (Effect && under == Item->parent()) Effect->SetSiblingIndex(Item->GetSiblingIndex());
    }
    if (!Effect) return;
    Effect->SetActive(true);
    Effect->SetLocalScale({0, 0, 0});
    // The burst grows for 2 s and then hides itself; the node handle covers the case that it is
    // destroyed earlier.
    const engine::NodeHandle effect = Effect->handle();
    engine::Tweens::Scale(Effect, 1.0f, 2.0f).SetEase(engine::Ease::Linear).OnComplete([effect] {
        if (engine::Node* e = effect.get()) e->SetActive(false);
    });
}

// The tutorial draw leads on to the album, whose first guide ends it.
void IllustratedLotteryPanel::OnClickedCloseBtn() {
    CanvasMgr* mgr = canvasMgr();
    // TutorialDraw is asked only when there is a manager to show the album, and the album is
    // requested before this panel closes.
    if (mgr && AlbumEvent::TutorialDraw()) mgr->ShowIllustratedPanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
