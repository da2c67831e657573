/*
 * Plays the contest's pond from the saved SportsData: Init copies the level, lays out pads and
 * labels, then picks one of three openings. Standing places the markers at once, RunStart lets
 * them jump in from below, and LevelChange carries them over from the previous pad. The animated
 * openings are chains of callbacks, LevelChange through Elimination and Regroup, and both end in
 * Landing, which lifts the input mask and checks for a finished contest. The counter moving_ tells
 * the last marker to arrive from the others. Delayed callbacks hold handles instead of pointers,
 * so a panel or node that has gone is skipped.
 */
#include "events/sports/SportsPanel.h"

#include <algorithm>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/Bezier.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/SettingData.h"
#include "core/data/SportsData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/sports/SportsEvent.h"
#include "events/sports/SportsRules.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kMarkerScale = 0.6f;
constexpr float kBob = 8;
constexpr float kStep = 0.2f;
constexpr float kJump = 0.5f;
constexpr float kFall = 0.6f;
constexpr int kFallers = 4;
constexpr int kFallHeads = 20;
constexpr int kPathPoints = 12;
// Start x of each marker in child order, as mirrored pairs from the outside in. The last one, 30,
// belongs to the player's marker.
constexpr std::array<float, SportsPanel::kMarkers> kStartOffsets = {-180, 180, -150, 150, -120, 120, -90, 90, -60, 60, -30, 30};
// The order matters: Regroup mirrors the first three, on the right, with an x scale of -1 and
// leaves the three on the left as they are.
const std::array<Vec3, 6> kJets = {Vec3{286, 150, 0}, {380, 90, 0}, {530, -23, 0}, {-286, 150, 0}, {-380, 90, 0}, {-530, 0, 0}};
const Vec3 kEffectAt{-7, -17, 0};

Vec3 At(engine::Vec2 p) { return {p.x, p.y, 0}; }

std::string Text(const CanvasMgr* mgr, int row) { return PanelParts::Text(mgr, row); }

void Bob(Node* n, float to) {
    if (!n) return;
    engine::Tweens::LocalMoveY(n, to, 1).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void SetHead(Node* marker, int head) {
    if (marker) NodeLookup::SetIcon(marker->Find("head"), SportsEvent::HeadSprite(head));
}

// The dips of a landing: down 20, back, down 10, back.
void Dip(Node* n, float y, std::function<void()> done) {
    // The callback runs even without a node, because Landing relies on it to lift the mask.
    if (!n) return done ? done() : void();
    // A bob still running on the same y would pull against the dips.
    engine::Tweens::Kill(n);
    auto seq = engine::Tweens::Sequence();
    // From y = 0 the stops are -20, 0, -10 and 0, at 0.2 each, so a landing takes 0.8 and ends
    // where it began.
    for (const float to : {y - 20, y, y - 10, y}) seq.Append(engine::Tweens::LocalMoveY(n, to, kStep).SetEase(engine::Ease::Linear));
    if (done) seq.OnComplete(std::move(done));
}

}  // namespace

// Binds asset paths to fields and handlers. The numbered parts are added in loops, since code
// finds them by path when needed and has no field for them.
const PartTable<SportsPanel>& SportsPanel::Parts() {
    using P = SportsPanel;
    using engine::Text;
    std::vector<Part<P>> parts = {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                                  ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                                  ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
                                  ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                                  ComponentPart<Text>("bg/ProgressBg/ProgressText", &P::ProgressText, PartKind::Text),
                                  ComponentPart<Text>("bg/TimeBg/ItemTimeText", &P::ItemTimeText, PartKind::Text),
                                  NodePart("bg/Items", &P::Items), NodePart("bg/Items/Item", &P::Item),
                                  NodePart("bg/Figures", &P::Figures), NodePart("bg/TimeBg", &P::TimeBg),
                                  NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/Btn", &P::Btn),
                                  PathPart<P>("bg/Items/Item/head", PartKind::Image), ButtonPart("bg/Btn", &P::OnClickedStartBtn),
                                  ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)};
    for (int k = 1; k <= kPads; ++k) parts.push_back(PathPart<P>("bg/item" + std::to_string(k)));
    // Stops one short of the pads: circles, labels and complete marks belong to the six orders,
    // while the seventh pad is only a place to arrive.
    for (int k = 1; k < kPads; ++k) {
        parts.push_back(PathPart<P>("bg/cir" + std::to_string(k), PartKind::Image));
        parts.push_back(PathPart<P>("bg/desc" + std::to_string(k), PartKind::Text));
        parts.push_back(PathPart<P>("bg/complete" + std::to_string(k)));
    }
    static const PartTable<P> table("SportsPanel", std::move(parts));
    return table;
}

Node* SportsPanel::Pad(int pad) const { return node()->Find("bg/item" + std::to_string(pad)); }

void SportsPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, Text(mgr, 666));
    NodeLookup::Write(DescText, Text(mgr, 673));
    NodeLookup::Write(BtnText, Text(mgr, 232));
    // Item is itself a child of Items, so a holder with just that one gets eleven copies. Counting
    // the children means a second pass adds nothing.
    if (Items && Item)
        while (static_cast<int>(Items->children().size()) < kMarkers) {
            Node* copy = Node::Instantiate(*Item, Items);
            copy->SetLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
            copy->SetAsFirstSibling();  // the asset's own marker stays last: the player, drawn on top
        }
    // The last pad gets no effect, as no order starts from it.
    for (int k = 1; k < kPads; ++k) {
        Node* effect = Pad(k) ? engine::Resources::Instantiate("prefab/Sports_Effect_item", Pad(k)) : nullptr;
        if (!effect) continue;
        // GuideCheck finds the effect by this name.
        effect->SetName("effect");
        effect->SetLocalPosition(kEffectAt);
        effect->SetLocalScale({450, 450, 450});
        effect->SetLocalEulerAngles({60, 0, 90});
    }
}

// Data of another type, or none, counts as status None and leads to Standing.
void SportsPanel::Init(const std::any& data) {
    const auto* given = std::any_cast<SportsPanelStatus>(&data);
    const SportsPanelStatus status = given ? *given : SportsPanelStatus::None;
    // The whole opening works from this copy. It already includes the order just completed, so at
    // level 2 the players leave pad 2 for pad 3.
    level_ = SportsEvent::Data().Level;
    const engine::Handle<SportsPanel> held = handle<SportsPanel>();
    ShowAni([held] {
        if (SportsPanel* panel = held.get()) panel->GuideCheck();
    });
    StartCountDown();
    Levels();
    // Must come before the openings: it resets positions and hides the pads already passed, and
    // LevelChange then shows the one being left again.
    Pads();
    // A crossing needs a pad to leave. At level 0 there is none, so the Animation status falls
    // through to Standing.
    if (status == SportsPanelStatus::Animation && level_ >= 1) LevelChange();
    else if (status == SportsPanelStatus::Begin) RunStart();
    else Standing();
    if (TimeBg) {
        // After the sixth order there is no further hour to count down.
        TimeBg->SetActive(level_ < SportsRules::kOrders);
        if (Node* pad = Pad(std::min(level_ + 1, kPads)); pad && level_ < SportsRules::kOrders) {
            // As a child of the current pad the clock bobs along with it. The local position,
            // scale and rotation are set anew because the parent has changed.
            TimeBg->SetParent(pad, false);
            TimeBg->SetLocalPosition({0, -70, 0});
            TimeBg->SetLocalScale({1, 1, 1});
            TimeBg->SetLocalEulerAngles({0, 0, 0});
        }
    }
}

void SportsPanel::UpdateCall() {
    EventStripCard::WriteTime(TimeText, Id(Activity::Sports));
    // Data().Time is the deadline of the current order; the maximum holds the clock at zero once
    // it has passed.
    NodeLookup::Write(ItemTimeText, "<sprite=0> " + UtilTools::TimeCountDown(std::max(SportsEvent::Data().Time - SportsEvent::Now(), 0)));
}

// At level 2 the third circle is lit, orders 1 and 2 show their complete marks, and labels 3 to 6
// stay visible. At level 6 no circle is lit.
void SportsPanel::Levels() const {
    NodeLookup::Write(ProgressText, std::to_string(SportsEvent::Data().People) + "/100");
    for (int k = 0; k < SportsRules::kOrders; ++k) {
        const std::string n = std::to_string(k + 1);
        NodeLookup::SetIcon(node()->Find("bg/cir" + n), k == level_ ? "icon/sports_icon_1" : "icon/sports_icon_2");
        Node* desc = node()->Find("bg/desc" + n);
        if (auto* text = desc ? desc->GetComponent<engine::Text>() : nullptr)
            text->SetColor(k == level_ ? engine::Color{1, 0.9529412f, 0.17254902f, 1} : engine::Color{1, 1, 1, 1});
        NodeLookup::Show(desc, k >= level_);
        NodeLookup::Show(node()->Find("bg/complete" + n), k < level_);
    }
}

void SportsPanel::Pads() const {
    for (int k = 0; k < kPads; ++k) {
        Node* pad = Pad(k + 1);
        if (!pad) continue;
        // The panel can be opened again, and the endless bob of the last opening would otherwise
        // still be running.
        engine::Tweens::Kill(pad);
        pad->SetLocalPosition(At(kPadPositions[static_cast<size_t>(k)]));
        // Index k is pad k + 1, so at level 2 pads 1 and 2 disappear and pad 3 is the first one
        // left.
        pad->SetActive(k >= level_);
        // The swing shrinks with the distance: pad 1 moves 8 down, from -398 to -406, and pad 7
        // only 2, from 221 to 219.
        Bob(pad, kPadPositions[static_cast<size_t>(k)].y + static_cast<float>(k) - kBob);
    }
}

void SportsPanel::GuideCheck() const {
    SportsData& data = SportsEvent::Data();
    // While the guide is still due the pad effects stay hidden, and the call that shows the guide
    // leaves them so until the next check.
    for (int k = 1; k < kPads; ++k) NodeLookup::Show(Pad(k) ? Pad(k)->Find("effect") : nullptr, !data.IsGuide);
    CanvasMgr* mgr = canvasMgr();
    if (!data.IsGuide || !mgr || !Btn) return;
    // Cleared and saved before the step is looked up, so the guide is tried once, even if the list
    // turns out too short.
    data.IsGuide = false;
    PlayerDataManager::Save();
    if (mgr->GuideData.List.size() <= static_cast<size_t>(SportsEvent::kPanelGuideStep)) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(SportsEvent::kPanelGuideStep)];
    // The guide row gets its target here, since the button exists only once the panel has been
    // built.
    row.UpTransfrom = Btn->handle();
    mgr->ShowGuidePanel(SportsEvent::kPanelGuideStep, row);
}

// Items, Figures and the pads are all children of bg, so local values can be copied straight
// across. Afterwards the children's coordinates count from the pad's centre and in its scale.
void SportsPanel::FollowPad(Node* n, const Node* pad) const {
    if (!n || !pad) return;
    engine::Tweens::Kill(n);
    n->SetLocalPosition(pad->localPosition());
    n->SetLocalScale(pad->localScale());
    n->SetLocalEulerAngles({0, 0, 0});
}

// Marker c shows entry 11 - c, so the asset's last marker is the player, drawn on top.
void SportsPanel::Marker(int c, Vec3 at) const {
    // Safe to call for a marker that the holder doesn't have; the loops over kMarkers count on
    // that.
    if (!Items || c >= static_cast<int>(Items->children().size())) return;
    Node* marker = Items->children()[static_cast<size_t>(c)].get();
    const SportsData& data = SportsEvent::Data();
    const size_t entry = static_cast<size_t>(kMarkers - 1 - c);
    marker->SetActive(c < data.People);
    engine::Tweens::Kill(marker);
    marker->SetLocalPosition(at);
    // The player's head comes from the settings and not from the saved line-up, so a changed head
    // shows at once. A rival without an entry gets head 0.
    const int head = c == kMarkers - 1 ? RecordOf(Player().SettingData).HeadIndex
                                       : (entry < data.Items.size() ? data.Items[entry].Head : 0);
    SetHead(marker, head);
}

void SportsPanel::Standing() {
    Node* pad = Pad(std::min(level_ + 1, kPads));
    FollowPad(Items, pad);
    // Same formula as in Pads: at level 2 both pad 3 and the markers swing 6 down, so the figures
    // appear to stand on the pad.
    if (Items && pad) Bob(Items, pad->localPosition().y + static_cast<float>(level_) - kBob);
    const SportsData& data = SportsEvent::Data();
    for (int c = 0; c < kMarkers; ++c) {
        const size_t entry = static_cast<size_t>(kMarkers - 1 - c);
        Marker(c, entry < data.Items.size() ? Vec3{static_cast<float>(data.Items[entry].ix), static_cast<float>(data.Items[entry].iy), 0} : Vec3{});
    }
    // No landing follows here, so a contest that was finished but not yet paid is picked up
    // directly.
    SuccessCheck();
}

void SportsPanel::SuccessCheck() const {
    SportsData& data = SportsEvent::Data();
    // End means the reward has been given. Success passes through, so the reward panel opens again
    // as long as it hasn't been collected.
    if (data.Level < SportsRules::kOrders || data.Status == SportsStatus::End) return;
    data.Status = SportsStatus::Success;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowSportsBalancePanel();
}

// The flag makes each show match one hide. ClosePanel may therefore ask for false at any time
// without hiding a mask this panel never raised.
void SportsPanel::Mask(bool on) {
    if (masked_ == on) return;
    masked_ = on;
    if (CanvasMgr* mgr = canvasMgr()) on ? mgr->ShowTopMask() : mgr->HideTopMask();
}

void SportsPanel::RunStart() {
    Mask(true);
    Node* pad = Pad(level_ + 1);
    if (pad) pad->SetLocalPosition(At(kPadPositions[0]));
    FollowPad(Items, pad);
    const SportsData& data = SportsEvent::Data();
    // Turns the point (0, -540) of bg into the holder's coordinates. With pad 1 at (66, -398) the
    // base is (-66, -142), so the first marker starts at x -246 and the player's at -36.
    const Vec3 base = Items ? Vec3{0, -540, 0} - Items->localPosition() : Vec3{};
    const engine::Handle<SportsPanel> held = handle<SportsPanel>();
    // Set to the full number first; each missing marker is then taken off, and each arrival counts
    // one down.
    moving_ = kMarkers;
    for (int c = 0; c < kMarkers; ++c) {
        Marker(c, base + Vec3{kStartOffsets[static_cast<size_t>(c)], 0, 0});
        const size_t entry = static_cast<size_t>(kMarkers - 1 - c);
        const Vec3 to = entry < data.Items.size() ? Vec3{static_cast<float>(data.Items[entry].ix), static_cast<float>(data.Items[entry].iy), 0} : Vec3{};
        Node* marker = Items && c < static_cast<int>(Items->children().size()) ? Items->children()[static_cast<size_t>(c)].get() : nullptr;
        if (!marker) {
            --moving_;
            continue;
        }
        const engine::NodeHandle m = marker->handle();
        // Starts are staggered by 0.05: marker 0 leaves at 0.5, the player's at 1.05 and lands at
        // 1.55.
        engine::Tweens::LocalMove(marker, to, kJump).SetEase(engine::Ease::Linear).SetDelay(kJump + 0.05f * static_cast<float>(c)).OnComplete([held, m, to] {
            if (Node* n = m.get()) n->SetLocalPosition(to);
            SportsPanel* panel = held.get();
            if (panel && --panel->moving_ == 0) panel->Landing();
        });
    }
    // Without markers no callback would ever run, and the mask would stay up.
    if (moving_ == 0) Landing();
}

// Common end of both animated openings. Pad and markers dip separately, but only the pad's dip
// carries the follow-up work, so that runs once.
void SportsPanel::Landing() {
    Node* pad = Pad(std::min(level_ + 1, kPads));
    const float y = pad ? pad->localPosition().y : 0;
    const engine::Handle<SportsPanel> held = handle<SportsPanel>();
    // Shared by both bobs, so pad and markers swing down to the same height after the dips.
    const float rest = y - kBob;
    Dip(pad, y, [held, rest] {
        SportsPanel* panel = held.get();
        if (!panel) return;
        // The mask goes before the success check, so the reward panel doesn't open under it.
        panel->Mask(false);
        panel->SuccessCheck();
        Bob(panel->Pad(std::min(panel->level_ + 1, kPads)), rest);
    });
    Dip(Items, Items ? Items->localPosition().y : 0, [held, rest] {
        if (SportsPanel* panel = held.get()) Bob(panel->Items, rest);
    });
}

void SportsPanel::LevelChange() {
    Mask(true);
    Node* oldPad = Pad(level_);
    Node* newPad = Pad(std::min(level_ + 1, kPads));
    if (oldPad) {
        // Pads has just hidden this one as passed, but the crossing has to start from it.
        oldPad->SetActive(true);
        oldPad->SetLocalPosition(At(kPadPositions[static_cast<size_t>(level_ - 1)]));
    }
    if (newPad) newPad->SetLocalPosition(At(kPadPositions[static_cast<size_t>(std::min(level_, kPads - 1))]));
    // The figures that fall belong on the old pad. The markers already hang under the new one and
    // are only shifted back to look as if they stood on the old.
    FollowPad(Figures, oldPad);
    FollowPad(Items, newPad);
    // At level 1 this is (66, -398) minus (-220, -284), so (286, -114). Both pads must already be
    // at their table positions.
    const Vec3 sub = oldPad && newPad ? oldPad->localPosition() - newPad->localPosition() : Vec3{};
    const Vec3 scale = newPad ? newPad->localScale() : Vec3{1, 1, 1};
    const SportsData& data = SportsEvent::Data();
    for (int c = 0; c < kMarkers; ++c) {
        const size_t entry = static_cast<size_t>(kMarkers - 1 - c);
        const Vec3 own = entry < data.Items.size() ? Vec3{static_cast<float>(data.Items[entry].ix), static_cast<float>(data.Items[entry].iy), 0} : Vec3{};
        // The holder has taken on the pad's scale, so the offset is divided by it: at scale 0.5,
        // 286 becomes 572. A scale of zero counts as 1 to avoid dividing by it.
        Marker(c, {sub.x / (scale.x == 0 ? 1 : scale.x) + own.x, sub.y / (scale.y == 0 ? 1 : scale.y) + own.y, 0});
    }
    const engine::Handle<SportsPanel> held = handle<SportsPanel>();
    ExtendTools::SetTimeOut(this, [held] {
        SportsPanel* panel = held.get();
        if (!panel || !panel->EffectParent) return;
        // The water prefabs are numbered by level, and the clamp keeps the name within 1 to 6.
        Node* water = engine::Resources::Instantiate("prefab/Sports_Effect_" + std::to_string(std::clamp(panel->level_, 1, 6)), panel->EffectParent);
        const engine::NodeHandle w = water ? water->handle() : engine::NodeHandle();
        ExtendTools::SetTimeOut(panel, [held, w] {
            // Removed before the panel is checked, so the water goes even if the panel no longer
            // exists.
            if (Node* n = w.get()) Node::Destroy(n);
            if (SportsPanel* p = held.get()) p->Elimination();
        }, 1);
    }, kJump);
}

void SportsPanel::Elimination() {
    // The new line-up is saved before anyone falls, so closing the panel midway keeps it. The
    // markers wear their old heads until Regroup lands them.
    SportsEvent::Data().Items = SportsEvent::DrawContestants();
    PlayerDataManager::Save();
    const engine::Handle<SportsPanel> held = handle<SportsPanel>();
    // Without figures there is nothing to drop, but the chain must go on to reach Landing.
    if (!Figures || !Item) return Regroup();
    // A fixed number of falls for show; it doesn't follow how many players the order really cost.
    for (int k = 0; k < kFallers; ++k) {
        Node* figure = Node::Instantiate(*Item, Figures);
        // The copy is made from the player's marker, whose active state depends on the people
        // left.
        figure->SetActive(true);
        figure->SetLocalPosition({0, 90, 0});
        SetHead(figure, engine::Random::Range(0, kFallHeads));
        // Even figures fall to the right, odd ones to the left. Figure 0 goes from (0, 90) by the
        // control point (100, 180) to (200, 0).
        const float d = k % 2 == 0 ? 200.0f : -200.0f;
        const std::vector<Vec3> path = Bezier::GetBeizerPointList(kPathPoints, {0, 90, 0}, {d / 2, 180, 0}, {d, 0, 0});
        const engine::NodeHandle f = figure->handle();
        // All falls take equally long and start 0.05 apart, so the last one started is also the
        // last to finish.
        const bool last = k == kFallers - 1;
        engine::Tweens::LocalPath(figure, path, kFall).SetEase(engine::Ease::Linear).SetDelay(0.05f * static_cast<float>(k)).OnComplete([held, f, last] {
            SportsPanel* panel = held.get();
            Node* n = f.get();
            if (!panel) return;
            if (n) {
                // The figure lives under Figures and the splash under EffectParent, so its world
                // position is converted before the figure is destroyed.
                panel->Effect("prefab/Sports_Effect_fall", panel->EffectParent ? panel->EffectParent->InverseTransformPoint(n->position()) : Vec3{}, 2);
                Node::Destroy(n);
            }
            if (last) panel->Regroup();
        });
    }
}

void SportsPanel::Regroup() {
    const SportsData& data = SportsEvent::Data();
    const engine::Handle<SportsPanel> held = handle<SportsPanel>();
    // Counted up as the tweens are made, so it ends at the number of markers really moving.
    moving_ = 0;
    for (int c = 0; c < kMarkers && Items && c < static_cast<int>(Items->children().size()); ++c) {
        Node* marker = Items->children()[static_cast<size_t>(c)].get();
        const size_t entry = static_cast<size_t>(kMarkers - 1 - c);
        const Vec3 to = entry < data.Items.size() ? Vec3{static_cast<float>(data.Items[entry].ix), static_cast<float>(data.Items[entry].iy), 0} : Vec3{};
        const int head = c == kMarkers - 1 ? RecordOf(Player().SettingData).HeadIndex : (entry < data.Items.size() ? data.Items[entry].Head : 0);
        const engine::NodeHandle m = marker->handle();
        ++moving_;
        engine::Tweens::LocalMove(marker, to, kJump).SetEase(engine::Ease::Linear).SetDelay(0.3f + 0.05f * static_cast<float>(c)).OnComplete([held, m, to, head] {
            if (Node* n = m.get()) {
                n->SetLocalPosition(to);
                // The head changes on arrival, when the redrawn rival takes over the marker.
                SetHead(n, head);
            }
            SportsPanel* panel = held.get();
            // Earlier arrivals stop here; only the last marker clears the old pad, fires the jets
            // and starts the landing.
            if (!panel || --panel->moving_ > 0) return;
            NodeLookup::Show(panel->Pad(panel->level_), false);
            for (size_t j = 0; j < kJets.size(); ++j) panel->Effect("prefab/Sports_Effect_7", kJets[j], 2, j < 3 ? -1.0f : 1.0f);
            panel->Landing();
        });
    }
    // As in RunStart, an empty holder must still reach the landing that lifts the mask.
    if (moving_ == 0) Landing();
}

void SportsPanel::Effect(const std::string& prefab, Vec3 at, float life, float xScale) {
    Node* made = EffectParent ? engine::Resources::Instantiate(prefab, EffectParent) : nullptr;
    if (!made) return;
    made->SetLocalPosition(at);
    made->SetLocalScale({xScale, 1, 1});
    const engine::NodeHandle held = made->handle();
    // ClosePanel may have destroyed the effect first, so the handle is asked again when the time
    // is up.
    ExtendTools::SetTimeOut(this, [held] {
        if (Node* n = held.get()) Node::Destroy(n);
    }, life);
}

void SportsPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    // Read before this panel starts to close, so the choice below rests on what was on screen at
    // the tap.
    const bool showing = mgr && board && mgr->IsCheckerboardPanelStatus();
    ClosePanel();
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
    });
    // A board already in view only needs its contest guide; otherwise the board is opened and told
    // which panel it was opened from.
    if (showing) {
        if (BoardGuide* guide = BoardGuide::Of(*board)) guide->SportsGuideInit();
    } else if (mgr) {
        mgr->ShowCheckerboardPanel(SportsEvent::kPanel);
    }
}

void SportsPanel::OnClickedCloseBtn() {
    ClosePanel();
    TickingPanel::OnClickedCloseBtn();
}

// Shared by both ways out. It clears what an interrupted animation leaves behind: falling figures,
// effects, the countdown and the mask.
void SportsPanel::ClosePanel() {
    for (Node* holder : {Figures, EffectParent}) {
        if (!holder) continue;
        for (const auto& child : holder->children()) {
            // The tween is stopped before its node goes, so it doesn't keep moving something
            // already destroyed.
            engine::Tweens::Kill(child.get());
            Node::Destroy(child.get());
        }
    }
    StopCountDown();
    // Closed by the top bar in the middle of an animation, the mask must not stay up.
    Mask(false);
}

}  // namespace game
