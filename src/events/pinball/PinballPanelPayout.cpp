/*
 * Turns what the ball touches into a combo, a payout and progress on the track. Bumper hits raise
 * HitCount, which all bumpers display; the first pocket clears IsRunning, and the payout is saved
 * before any of it is shown. The show is a chain: label, star flight, bar fill, then reward
 * panels, each started from the completion callback of the one before, so a lost callback would
 * stop the chain before the top mask is lifted. Callbacks keep handles instead of raw pointers
 * because the panel or a node may be destroyed while a tween runs.
 */
#include "events/pinball/PinballPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/PinballData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr float kGoalY = -518;
constexpr float kKickSeconds = 0.1f;
// The bumpers finish filling at 0.2 s and reach zero scale at 0.35 s, so the full-combo effects
// appear while the bumpers are still shrinking.
constexpr float kFullDelay = 0.3f;
constexpr float kBumperStep = 0.1f;
constexpr float kBumperFill = 0.2f;
constexpr float kBumperFlip = 0.15f;
constexpr float kLabelGrow = 0.3f;
constexpr float kLabelRise = 0.6f;
constexpr float kLabelFrom = 450;
constexpr float kLabelTo = 550;
constexpr float kLabelFadeDelay = 0.5f;
constexpr float kLabelFade = 0.3f;
constexpr float kMulIconY = 480;
constexpr engine::Vec2 kMulBox{100, 36};
constexpr float kBannerGrow = 0.2f;
constexpr float kBannerHold = 1.5f;
constexpr float kBannerRise = 0.3f;
constexpr float kBannerTop = 200;
// Width units per second: a bar growing from 0 to 400 takes 400 / 2500 = 0.16 s.
constexpr float kBarSpeed = 2500;
constexpr float kShortestBar = 0.1f;
constexpr float kOpeningReward = 0.2f;
constexpr float kPulse = 0.15f;
constexpr float kPickIconScale = 0.7f;
// Child nodes are found by these exact texts, so a new bet needs both an entry here and a child of
// that name.
const char* const kBets[] = {"1", "2", "5", "10"};
// StarDefault cancels the delayed effects by this name, so scheduling and cancelling must share
// it.
constexpr const char* kFullTimeOut = "PinballFull";

template <class F>
void After(PinballPanel* panel, float delay, F step, std::string name = {}) {
    // The panel is looked up again when the delay ends, and the step is skipped if the panel is
    // gone by then.
    const engine::Handle<PinballPanel> held = panel->handle<PinballPanel>();
    ExtendTools::SetTimeOut(panel, [held, step] {
        if (PinballPanel* p = held.get()) step(*p);
    }, delay, std::move(name));
}

// Exactly one child of `parent` named after the bet shows.
void ShowBet(Node* parent, int mul) {
    if (!parent) return;
    for (const char* bet : kBets) NodeLookup::Show(parent->Find(bet), std::to_string(mul) == bet);
}

// Pulses to 1.1 times the scale and back: 0.7 goes to 0.77, then to 0.7 again. The targets are
// absolute and the old tween is killed first, so quick repeats can't build up in size.
void ScaleAnimation(Node* node, float scale) {
    if (!node) return;
    const engine::NodeHandle held = node->handle();
    Tweens::Kill(node);
    Tweens::Scale(node, scale * 1.1f, kPulse).OnComplete([held, scale] {
        if (Node* n = held.get()) Tweens::Scale(n, scale, kPulse).OnComplete([held, scale] {
            if (Node* done = held.get()) done->SetLocalScale({scale, scale, scale});
        });
    });
}

}  // namespace

// --- contacts

void PinballPanel::OnBallContact(const std::string& name) {
    // The prefix must sit at the very start and match in case, so "bouncinessCir1" falls through
    // to the next test.
    if (name.rfind("cir", 0) == 0) return SoundManager::Play("PinballNail");
    if (name.rfind("baffle", 0) == 0 || name.rfind("bouncinessCir", 0) == 0) return BaffleAnimation(name);
    const int pocket = PinballRules::PocketOf(name);
    if (pocket == 0 && name != "wall4") return;
    // One pocket or "wall4" ends a run; a bounce into the next pocket pays nothing more.
    if (!IsRunning) return;
    // Cleared before the payout starts, so a contact during the animations can neither pay again
    // nor hand back a ball.
    IsRunning = false;
    if (pocket > 0) GetReward(pocket);
    else SpringFail();
}

// Nudges the obstacle for 0.1 s and brings it back in another 0.1 s. The nudge is worked out from
// the centres of obstacle and ball; when there is none, the sound and the combo step have still
// happened.
void PinballPanel::BaffleAnimation(const std::string& name) {
    const Vec3 p = GetColliderPosition(name);
    Node* obstacle = Obstacle(name);
    // Zero x and y are treated as no known position for the name, as there would be no place to
    // return the obstacle to.
    if ((p.x == 0 && p.y == 0) || !obstacle || !Rigidbody) return;
    const bool bumper = std::find(ImpactList.begin(), ImpactList.end(), name) != ImpactList.end();
    // The sound uses the count before it is raised: after a reset the first bumper plays
    // "Mergelv1".
    SoundManager::Play(bumper ? "Mergelv" + std::to_string(HitCount) : "PinballBaffle");
    if (bumper) HitCountChangeInit();
    const Vec3 q = obstacle->localPosition();
    const Vec3 c = Rigidbody->node()->localPosition();
    const std::optional<engine::Vec2> kick = PinballRules::Kick({q.x, q.y}, {c.x, c.y});
    if (!kick) return;
    Tweens::Kill(obstacle);
    const engine::NodeHandle held = obstacle->handle();
    // The way back ends at the table position p, not at q. An obstacle hit again in the middle of
    // a nudge has a q that is already off its place, and returning there would make it drift with
    // every hit.
    Tweens::LocalMove(obstacle, {q.x + kick->x, q.y + kick->y, q.z}, kKickSeconds).SetEase(engine::Ease::Linear).OnComplete([held, p] {
        if (Node* n = held.get()) Tweens::LocalMove(n, p, kKickSeconds).SetEase(engine::Ease::Linear).OnComplete([held, p] {
            if (Node* done = held.get()) done->SetLocalPosition(p);
        });
    });
}

// Raises the combo by one bumper hit and shows it on every bumper, not just the one touched. The
// label multiplies in the bet: a combo of 3 at bet 5 reads "x15".
void PinballPanel::HitCountChangeInit() {
    HitCount = PinballRules::NextHit(HitCount);
    const int mul = PinballEvent::Data().Mul;
    MulInit("x" + std::to_string(HitCount * mul));
    const bool full = HitCount >= ConfigMgr::PinballMulMax;
    if (full) After(this, kFullDelay, [](PinballPanel& p) { p.CreateFull(); }, kFullTimeOut);
    for (const std::string& name : ImpactList) {
        Node* bumper = Obstacle(name);
        if (!bumper) continue;
        // At the full combo the bumpers become triggers, which report contact without deflecting
        // the ball; below it they are solid.
        if (auto* collider = bumper->GetComponent<engine::Collider2D>()) collider->SetTrigger(full);
        if (Node* text = bumper->Find("text")) {
            const engine::NodeHandle held = text->handle();
            // The number is copied now, so the text shows this hit's count even if HitCount
            // changes before the tween ends.
            const int hit = HitCount;
            Tweens::Kill(text);
            Tweens::Scale(text, 0.5f, kBumperStep).SetEase(engine::Ease::Linear).OnComplete([held, hit] {
                Node* n = held.get();
                if (!n) return;
                NodeLookup::WriteText(n, std::to_string(hit));
                Tweens::Scale(n, 1.0f, kBumperStep).SetEase(engine::Ease::Linear);
            });
        }
        auto* fill = ExtendTools::GetChildByPath<engine::Image>(bumper, "progress");
        if (!fill) continue;
        Tweens::Kill(fill);
        const engine::Handle<PinballPanel> held = handle<PinballPanel>();
        const engine::NodeHandle target = bumper->handle();
        // Each combo step is a tenth of the ring: a count of 4 fills it to 0.4.
        Tweens::FillAmount(fill, static_cast<float>(HitCount) * 0.1f, kBumperFill).SetEase(engine::Ease::Linear).OnComplete([held, target, full] {
            PinballPanel* p = held.get();
            // The flip waits for the fill to finish, and runs only when this hit brought the combo
            // to its full value.
            if (p && full) p->BumperFull(target.get());
        });
    }
}

// A bumper at the full combo flips into a star sprite and bursts.
void PinballPanel::BumperFull(Node* bumper) {
    if (!bumper) return;
    const engine::NodeHandle held = bumper->handle();
    const engine::Handle<PinballPanel> panel = handle<PinballPanel>();
    // This may stop a nudge halfway, which is why the position is set again below before the
    // bumper grows back.
    Tweens::Kill(bumper);
    Tweens::Scale(bumper, 0.0f, kBumperFlip).SetEase(engine::Ease::Linear).OnComplete([held, panel] {
        Node* n = held.get();
        if (!n) return;
        NodeLookup::Show(n->Find("text"), false);
        // The sprite changes at zero scale, so the swap itself is not seen.
        NodeLookup::SetIcon(n, PinballEvent::kStarSprite + std::to_string(engine::Random::Range(2, 7)));
        n->SetLocalPosition(GetColliderPosition(n->name()));
        Tweens::Scale(n, 1.0f, kBumperFlip).SetEase(engine::Ease::Linear).OnComplete([held, panel] {
            Node* done = held.get();
            PinballPanel* p = panel.get();
            if (!done || !p) return;
            done->SetLocalScale({1, 1, 1});
            p->TripleEffect(done->position());
        });
    });
}

void PinballPanel::TripleEffect(Vec3 position) { EventIconFlight::Burst({Pool(), EffectParent, {}}, position); }

// Places one effect at the table position of each bumper. The effects stay under FullParent until
// ClearFull removes them.
void PinballPanel::CreateFull() {
    if (!FullParent) return;
    for (const std::string& name : ImpactList) {
        Node* made = engine::Resources::Instantiate("prefab/PinballFullEffect", FullParent);
        if (!made) return;
        made->SetLocalPosition(GetColliderPosition(name));
        made->SetLocalScale({1, 1, 1});
        made->SetLocalEulerAngles({0, 0, 0});
    }
}

void PinballPanel::ClearFull() {
    if (!FullParent) return;
    std::vector<Node*> children;
    // The children are copied to a separate list first, because destroying one changes the list
    // being walked.
    for (const auto& child : FullParent->children()) children.push_back(child.get());
    for (Node* child : children) Node::DestroyImmediate(child);
}

// A reset also drops the full-combo effects still to come for the last ball.
void PinballPanel::StarDefault() {
    ExtendTools::UnsetTimeOut(this, kFullTimeOut);
    ClearFull();
    HitCount = 1;
    for (const std::string& name : ImpactList) {
        Node* bumper = Obstacle(name);
        if (!bumper) continue;
        // The tweens must be killed before the values are set; a running one would overwrite the
        // reset on its next step.
        Tweens::Kill(bumper);
        bumper->SetLocalPosition(GetColliderPosition(name));
        bumper->SetLocalScale({1, 1, 1});
        if (auto* collider = bumper->GetComponent<engine::Collider2D>()) collider->SetTrigger(false);
        NodeLookup::SetIcon(bumper, PinballEvent::kStarSprite + std::string("1"));
        if (auto* fill = ExtendTools::GetChildByPath<engine::Image>(bumper, "progress")) {
            Tweens::Kill(fill);
            fill->SetFillAmount(0);
        }
        if (Node* text = bumper->Find("text")) {
            text->SetActive(true);
            Tweens::Kill(text);
            text->SetLocalScale({1, 1, 1});
            NodeLookup::WriteText(text, "1");
        }
    }
    // The label reads "x0" until the first bumper hit, while HitCount itself restarts at 1 because
    // the payout multiplies by it.
    MulInit("x0");
}

// Writes the label and moves the icon to its left edge. The label is centred, so the icon sits
// half the text width plus 18 from the middle: a width of 60 gives x = -48, and the cap of 100
// gives -68.
void PinballPanel::MulInit(const std::string& text) {
    NodeLookup::Write(MulText, text);
    float w = 0;
    if (MulText) {
        const engine::Vec2 was = MulText->node()->sizeDelta();
        // The text is measured inside a fixed box, and the node's own size is put back afterwards.
        MulText->node()->SetSizeDelta(kMulBox);
        w = std::min(kMulBox.x, MulText->preferredWidth());
        MulText->node()->SetSizeDelta(was);
    }
    if (MulIcon) MulIcon->SetLocalPosition({-w / 2 - 18, kMulIconY, 0});
}

void PinballPanel::AnimationTextInit() {
    if (!AnimationText) return;
    Node* label = AnimationText->node();
    // Scale and rise run on the node while the fade runs on the text, so both targets have to be
    // killed.
    Tweens::Kill(label);
    Tweens::Kill(AnimationText);
    AnimationText->SetColor(engine::Color::White());
    label->SetLocalScale({0, 0, 0});
    label->SetActive(false);
}

// Pays the pocket, then plays the show: the label grows and rises for 0.6 s, the stars fly to the
// track, and their arrival starts ProgressAnimation.
void PinballPanel::GetReward(int index) {
    NodeLookup::Show(HorseRaceLamp, false);
    NodeLookup::Show(LoopSpotlight, true);
    NodeLookup::Show(Spotlight, false);
    if (Goal) {
        Goal->SetActive(true);
        Goal->SetLocalPosition({PinballRules::PocketX(index), kGoalY, 0});
    }
    SoundManager::Play("PinBallFinish");
    PinballData& data = PinballEvent::Data();
    const int count = PinballRules::Payout(index, HitCount, data.Mul);
    // The points are recorded and saved before any animation, so closing the panel during the show
    // does not lose them. Levels they reach are picked up by ProgressInit at the next opening.
    data.New += count;
    PlayerDataManager::Save();
    MulInit("x" + std::to_string(std::max(1, HitCount) * data.Mul));
    // Without a label there is no rise to wait for, so the chain goes straight to the progress
    // track.
    if (!AnimationText) return ProgressAnimation();
    Node* label = AnimationText->node();
    label->SetActive(true);
    NodeLookup::Write(AnimationText, "x" + std::to_string(PinballRules::PocketMultiplier(index)));
    AnimationText->SetColor(engine::Color::White());
    Tweens::Kill(label);
    label->SetLocalScale({0, 0, 0});
    label->SetLocalPosition({0, kLabelFrom, 0});
    Tweens::Scale(label, 1.0f, kLabelGrow);
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    Tweens::LocalMoveY(label, kLabelTo, kLabelRise).SetEase(engine::Ease::Linear).OnComplete([held, count] {
        PinballPanel* p = held.get();
        if (!p) return;
        if (p->AnimationText)
            Tweens::Fade(p->AnimationText, 0, kLabelFade).SetDelay(kLabelFadeDelay).OnComplete([held] {
                if (PinballPanel* q = held.get()) q->AnimationTextInit();
            });
        // The label changes from combo times bet to the whole payout just as the stars leave it.
        p->MulInit("x" + std::to_string(count));
        const Vec3 from = p->MulIcon ? p->MulIcon->localPosition() : Vec3{};
        // The flight works in the panel's local space, so the star icon's world position is
        // converted first.
        const Vec3 to = p->StarIcon ? p->node()->InverseTransformPoint(p->StarIcon->position()) : Vec3{};
        p->ItemAnimation(from, to, count, 0.8f, 0.6f, PinballEvent::kStarSprite + std::string("1"), [held] {
            if (PinballPanel* q = held.get()) q->ProgressAnimation();
        });
    });
}

// --- the bet

void PinballPanel::OnClickedMulBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    PinballData& data = PinballEvent::Data();
    // The new bet is stored before the animation starts, because both bet displays read it back
    // from the data.
    data.Mul = PinballRules::NextMul(data.Mul);
    MultipleStartAnimation();
}

void PinballPanel::MultipleInit() { ShowBet(Multiple, PinballEvent::Data().Mul); }

void PinballPanel::MultipleClearAnimation() {
    // The banner's sequence is found by its id and any tween on the node by the node itself. Scale
    // 0 is also the state from which the next banner grows.
    Tweens::Kill(ConfigMgr::PinballMultipleAnimationId);
    if (!MultipleAnimation) return;
    Tweens::Kill(MultipleAnimation);
    MultipleAnimation->SetLocalScale({0, 0, 0});
    MultipleAnimation->SetActive(false);
}

void PinballPanel::MultipleStartAnimation() {
    MultipleInit();
    MultipleClearAnimation();
    if (!MultipleAnimation) return;
    MultipleAnimation->SetActive(true);
    // An earlier banner may have ended at or near height 200, so the start height is set again
    // each time.
    MultipleAnimation->SetLocalPosition({0, 20, 0});
    ShowBet(MultipleAnimation, PinballEvent::Data().Mul);
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    // The banner lasts 2 s in all: 0.2 growing, 1.5 standing still and 0.3 rising.
    auto sequence = Tweens::Sequence();
    sequence.Append(Tweens::Scale(MultipleAnimation, 1.0f, kBannerGrow));
    sequence.AppendInterval(kBannerHold);
    sequence.Append(Tweens::LocalMoveY(MultipleAnimation, kBannerTop, kBannerRise).SetEase(engine::Ease::Linear));
    sequence.AppendCallback([held] {
        if (PinballPanel* p = held.get()) p->MultipleClearAnimation();
    });
    // MultipleClearAnimation needs this id to stop the banner when the bet is changed again within
    // those 2 s.
    sequence.SetId(ConfigMgr::PinballMultipleAnimationId);
}

// --- the progress track

void PinballPanel::ShowBar(float width, float seconds, std::function<void()> done) {
    // Without a bar the callback still runs, so the reward chain goes on. Here and for a zero
    // duration it runs before ShowBar returns.
    if (!Progress) {
        if (done) done();
        return;
    }
    Tweens::Kill(Progress);
    if (seconds <= 0) {
        Progress->SetSizeDelta({width, kBarHeight});
        if (done) done();
        return;
    }
    auto tween = Tweens::SizeDelta(Progress, {width, kBarHeight}, seconds).SetEase(engine::Ease::Linear);
    if (done) tween.OnComplete(std::move(done));
}

void PinballPanel::ProgressInit() {
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    const PinballData& data = PinballEvent::Data();
    // This only looks for due levels; they are taken when the short delay below ends, so nothing
    // is marked as paid before it is shown.
    std::vector<int> due = PinballRules::DueLevels(rows, data);
    if (!due.empty()) {
        // Points past a level whose reward never reached the save: shown and paid now.
        const int last = static_cast<int>(rows.size()) - 1;
        ShowBar(kBarWidth, 0, nullptr);
        NodeLookup::Write(ProgressText, std::to_string(rows[static_cast<size_t>(last)].Count) + "/" +
                                            std::to_string(rows[static_cast<size_t>(last)].Count));
        After(this, kOpeningReward, [](PinballPanel& p) {
            p.PayDueLevels(PinballRules::TakeDueLevels(p.Rows(), PinballEvent::Data()), true);
        });
        return;
    }
    // This check comes before LevelOf, so a finished track is closed rather than drawn.
    if (PinballRules::Complete(rows, data) || data.New >= AllCount) {
        engine::Log::Info("PinballPanel: every level is paid; the table closes");
        return OnClickedCloseBtn();
    }
    const PinballLevel at = PinballRules::LevelOf(rows, data.New);
    const int need = rows[static_cast<size_t>(at.level)].Count;
    ProgressLevel = at.level;
    NodeLookup::Write(ProgressText, std::to_string(data.New - at.base) + "/" + std::to_string(need));
    // The bar shows points within the current level: 30 of 120 gives 0.25 * 400 = 100. A level
    // that needs no points shows a full bar, which avoids dividing by zero.
    ShowBar(need > 0 ? static_cast<float>(data.New - at.base) / static_cast<float>(need) * kBarWidth : kBarWidth, 0, nullptr);
}

void PinballPanel::ProgressAnimation() {
    NodeLookup::Show(PinballTrailEffect, false);
    LaunchFinish();
    UpdateProgress();
}

// Every level the payout passed but the track's last is recorded and paid at once, in one
// save; the bar then fills and each level's rewards show in turn.
void PinballPanel::UpdateProgress() {
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    if (rows.empty()) return;
    std::vector<int> due = PinballRules::TakeDueLevels(rows, PinballEvent::Data());
    // The mask is not lifted on this path; ShowLevelRewards does it once the bar has filled. After
    // the panels, control comes back here for the rest of the points.
    if (!due.empty()) return PayDueLevels(std::move(due), false);
    const PinballData& data = PinballEvent::Data();
    const PinballLevel at = PinballRules::LevelOf(rows, data.New);
    const int need = rows[static_cast<size_t>(at.level)].Count;
    const float current = Progress ? Progress->sizeDelta().x : 0;
    // The time comes from the distance to the full bar, not to the new width: from 0 it is 0.16 s,
    // and from 150 or more it is the 0.1 s minimum.
    const float t = std::max(kShortestBar, (kBarWidth - current) / kBarSpeed);
    // On a new level the bar drops to empty at once, so that it grows from 0 instead of sliding
    // back from the old width.
    if (at.level != ProgressLevel) ShowBar(0, 0, nullptr);
    ProgressLevel = at.level;
    NodeLookup::Write(ProgressText, std::to_string(data.New - at.base) + "/" + std::to_string(need));
    ShowBar(need > 0 ? static_cast<float>(data.New - at.base) / static_cast<float>(need) * kBarWidth : kBarWidth, t, nullptr);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

// Grants and saves every due level except the last of the track, then fills the bar and starts the
// panels. The list must not be empty, since its first level supplies the text.
void PinballPanel::PayDueLevels(std::vector<int> due, bool atOpening) {
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    const UtilTools& tools = UtilTools::getInstance();
    const int last = static_cast<int>(rows.size()) - 1;
    for (const int level : due)
        if (level != last) tools.GetRewardList(rows[static_cast<size_t>(level)].Items);
    PlayerDataManager::Save();
    const int shown = due.front();
    NodeLookup::Write(ProgressText, std::to_string(rows[static_cast<size_t>(shown)].Count) + "/" +
                                        std::to_string(rows[static_cast<size_t>(shown)].Count));
    const float current = Progress ? Progress->sizeDelta().x : 0;
    // At opening ProgressInit has already drawn the full bar, so the panels start without a wait.
    const float t = atOpening ? 0 : std::max(kShortestBar, (kBarWidth - current) / kBarSpeed);
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    ShowBar(kBarWidth, t, [held, due = std::move(due)] {
        if (PinballPanel* p = held.get()) p->ShowLevelRewards(due, 0);
    });
}

// Shows one reward panel and calls itself with the next index when that panel closes. For levels 2
// and 3 it runs with at = 0, 1 and 2, and the last call finds no level left and finishes.
void PinballPanel::ShowLevelRewards(std::vector<int> levels, size_t at) {
    if (at >= levels.size()) return ProgressAnimationFinish();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // The mask has to go before the panel opens, or the player could not close it.
    mgr->HideTopMask();
    // Items and the last-level flag are read now because the list moves into the callback below.
    const std::vector<CommodityItem> items = Rows()[static_cast<size_t>(levels[at])].Items;
    const bool last = levels[at] == static_cast<int>(Rows().size()) - 1;
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    mgr->ShowGetPiecePanel(items, [held, levels = std::move(levels), at, last] {
        // This stands outside the handle check on purpose of order: the last level is paid even if
        // the table is already gone.
        if (last) PayLastLevel();
        if (PinballPanel* p = held.get()) p->ShowLevelRewards(levels, at + 1);
    }, kRewardTitleRow);
}

// The last level pays as its panel closes, recorded in the same save; a quit before that
// leaves it due for the next opening (or the end pop-up).
void PinballPanel::PayLastLevel() {
    const std::vector<BaileyActivityItemConfigs>& rows = PinballEvent::Configs().List;
    // A false result means there is nothing to take, so a repeated call does not pay twice.
    if (!PinballRules::TakeLastLevel(rows, PinballEvent::Data())) return;
    UtilTools::getInstance().GetRewardList(rows.back().Items);
    PlayerDataManager::Save();
}

// Closes the table when the whole track is paid. Otherwise the bar is emptied and UpdateProgress
// fills it with the points left over for the next level.
void PinballPanel::ProgressAnimationFinish() {
    if (PinballRules::Complete(Rows(), PinballEvent::Data())) return OnClickedCloseBtn();
    if (Progress) Tweens::Kill(Progress);
    ShowBar(0, 0, nullptr);
    UpdateProgress();
}

void PinballPanel::ItemAnimation(Vec3 p1, Vec3 p2, int count, float sscale, float escale, const std::string& sprite,
                                 std::function<void()> call) {
    // Missing parts have stand-by values: the panel's own node as parent and a 1080 by 1920
    // canvas.
    const CanvasMgr* mgr = canvasMgr();
    const EventIconFlight::Space space{Pool(), PrefabParent ? PrefabParent : node(),
                                       mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
    EventIconFlight::ItemAnimation(space, p1, p2, count, sscale, escale, sprite, std::move(call));
}

// The text takes the stored total at once, so callers must add the balls before calling this; the
// flight is only for show. The start point p1 is in the panel's local space.
void PinballPanel::PinballPickAnimation(Vec3 p1, int count) {
    NodeLookup::Write(CountText, PinballEvent::Data().Count);
    if (!Icon) return;
    const engine::Handle<PinballPanel> held = handle<PinballPanel>();
    ItemAnimation(p1, node()->InverseTransformPoint(Icon->position()), count, 0.8f, kPickIconScale, PinballEvent::kBallSprite,
                  [held] {
                      if (PinballPanel* p = held.get()) p->IconAnimation();
                  });
}

// Pulses around the same scale at which the flying balls end, so the icon settles at that size.
void PinballPanel::IconAnimation() { ScaleAnimation(Icon, kPickIconScale); }

}  // namespace game
