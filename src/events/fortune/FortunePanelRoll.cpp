/*
 * Plays one shot on the fortune board, from the tap to the points. A tap charges a shot, picks the
 * landing cell and walks a highlight along the run. RandomFinish resolves cells, and a line piece
 * sends out stretching lines whose arrival calls RandomFinish again, so a shot spreads as a chain
 * of tween callbacks. The shared state is shot_: while it holds a value, new taps are refused and
 * hits are accepted, and its record of resolved cells ends the chain. Callbacks carry handles
 * because the panel or a node can be gone when a tween ends.
 */
#include "events/fortune/FortunePanel.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/FortuneData.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/EventStripCard.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneItem.h"
#include "game/GameMgr.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

// Indexed by direction in the order FortuneRules::Run uses: up, left, down, right. The fired
// arrow's rotation of 90 degrees times the index follows the same order, so the three must change
// together.
constexpr Vec3 kFiredArrow[] = {{0, 66, 0}, {-66, 0, 0}, {0, -66, 0}, {66, 0, 0}};
constexpr float kLineWidth = 42;
constexpr float kLineStart = 100;
constexpr float kPopGrow = 0.2f;
constexpr float kPopRise = 0.8f;
constexpr float kPopFade = 0.4f;
constexpr const char* kRoleShot = "a2";
constexpr float kEffectSeconds = 2;
constexpr float kDiffuseGrow = 1.6f;

}  // namespace

void FortunePanel::OnClickedItemBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    if (shot_ || index < 0 || index > 3) return;
    FortuneData& data = FortuneEvent::Data();
    if (data.Count < 1) {
        if (mgr) mgr->ShowFortuneInsufficientPanel();
        return;
    }
    const int marker = FortuneRules::MarkerCell(data);
    std::vector<int> run = FortuneRules::Run(marker, index);
    // A direction facing the board's edge gives an empty run and returns before the charge, so
    // that tap costs nothing.
    if (run.empty()) return;
    data.Count -= 1;
    NodeLookup::Write(CountText, data.Count);
    StopArrows();
    if (Node* arrow = ChooseTransform ? ChooseTransform->Find("arrow") : nullptr) {
        arrow->SetActive(true);
        arrow->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(index)});
        arrow->SetLocalPosition(kFiredArrow[index]);
    }
    if (FortuneItem* from = Nodes.contains(marker) ? Nodes[marker] : nullptr) from->EventInit();
    NodeLookup::Show(ChooseTransform, false);
    const int n = static_cast<int>(run.size());
    // The landing cell is settled here, before the walk starts; the animation just reveals it. For
    // a run of 4 and w = 2 the walk gets 3 * 4 + 2 = 14 steps, and 14 % 4 = 2 is the cell it stops
    // on.
    const int w = engine::Random::Range(0, n);
    // The shot takes its own copy of the board, and it has to exist before the walk ends because
    // RandomFinish ignores hits without it.
    shot_.emplace(board_);
    PlayRole(kRoleShot);
    if (mgr) mgr->ShowTopMask();
    RandomAnimation(std::move(run), 0, FortuneRules::WalkSteps(n, w));
}

// Highlights one cell per call and passes itself, with count + 1, as the callback for the end of
// that highlight. The modulo wraps the walk back to the nearest cell after the farthest: in a run
// of 4, count 5 lights entry 1.
void FortunePanel::RandomAnimation(std::vector<int> list, int count, int target) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    if (n > 1 && count < target) {
        FortuneItem* cell = Nodes[list[static_cast<size_t>(count % n)]];
        const engine::Handle<FortunePanel> held = handle<FortunePanel>();
        cell->ChooseAnimation(
            [held, list, count, target] {
                if (FortunePanel* p = held.get()) p->RandomAnimation(list, count + 1, target);
            },
            FortuneRules::WalkStepSeconds(count));
        return;
    }
    // A run of one lands at once; a longer one after three sweeps and w cells more.
    Nodes[list[static_cast<size_t>(n == 1 ? 0 : target % n)]]->ChangeAfterSelection();
}

// Resolves one cell. isAnimation is true for the landing cell and false for a cell reached by a
// line, which decides who moves the marker and who schedules the progress step.
void FortunePanel::RandomFinish(int type, int index, bool isAnimation) {
    if (!shot_) return;
    // The marker moves just for the landing, so the next shot starts from there and not from the
    // last cell a line touched.
    if (isAnimation) FortuneEvent::Data().ChooseIndex = index;
    const FortuneItem* cell = Nodes.contains(index) ? Nodes[index] : nullptr;
    // A fruit whose node is missing or hidden leaves before Hit, so it pays nothing and stays
    // unresolved.
    if (FortuneRules::IsFruit(type) && (!cell || !cell->node()->activeSelf())) return;
    const FortuneHit hit = shot_->Hit(index);
    // A second hit on a cell stops here. Without this, two line pieces pointing at each other
    // would fire back and forth without end.
    if (!hit.resolved) return;
    if (FortuneRules::IsFruit(type)) {
        const Vec3 at = GetPosition(index, true, PieceParent);
        CreateEffect(at);
        ShowText(at, hit.points);
        FortuneEvent::Data().ProgressCount += hit.points;
        // A fruit reached by a line schedules nothing itself, because the line piece that reached
        // it asks for the progress step below.
        if (isAnimation) DelayProgress(FortuneRules::kFruitDelay);
        return;
    }
    if (hit.targets.empty()) {
        // A landing line pointing off the board: no progress, the same pieces dealt again.
        if (!isAnimation) return;
        // The tap raised this mask, and no delayed progress step is started on this path, so it is
        // lowered here.
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
        ProgressRefresh();
        return;
    }
    Lines(index, hit.targets);
    DelayProgress(FortuneRules::kLineDelay);
}

// The hit: a ring spreading from the cell under the sparkle; both go back after 2 s. The ring's
// wait is its own tween, so a close that returned it first leaves nothing to return twice.
void FortunePanel::CreateEffect(Vec3 at) {
    if (!PieceParent) return;
    // The point is in PieceParent's space; going through world space lets the ring sit at the same
    // spot under a different parent.
    const Vec3 world = PieceParent->TransformPoint(at);
    EventIconFlight::Burst({Pool(), TripleParent, {}}, world);
    if (!DiffuseParent) return;
    PoolMgr* pool = Pool();
    Node* ring = EventPool::Take(pool, ConfigMgr::Diffuse, DiffuseParent, FortuneEvent::kPanel);
    if (!ring) return;
    const Vec3 local = DiffuseParent->InverseTransformPoint(world);
    ring->SetLocalPosition({local.x, local.y, 0});
    const engine::NodeHandle held = ring->handle();
    const engine::Handle<PoolMgr> pools = pool ? pool->handle<PoolMgr>() : engine::Handle<PoolMgr>{};
    Tweens::Scale(ring, kDiffuseGrow, kEffectSeconds).SetEase(engine::Ease::OutQuad).OnComplete([held, pools] {
        Node* done = held.get();
        if (!done) return;
        Tweens::Kill(done);
        if (PoolMgr* back = pools.get()) back->PutPool(ConfigMgr::Diffuse, done);
        else Node::Destroy(done);
    });
}

// What the clips show: a slow breath at rest, a quick hop while the marker runs.
void FortunePanel::PlayRole(const char* clip) {
    if (!Role || !Role->GetClip(clip)) return;
    Role->Play(clip);
    Node* figure = Role->node();
    // The previous clip's scale tween loops forever, so it is killed and the scale reset before
    // the next one starts; otherwise both would drive the same figure.
    Tweens::Kill(figure);
    figure->SetLocalScale({1, 1, 1});
    const bool shooting = std::string_view(clip) == kRoleShot;
    Tweens::Scale(figure, Vec3{1, shooting ? 1.12f : 1.04f, 1}, shooting ? 0.18f : 0.8f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// Starts the lines together from one cell. Flight time grows with distance, so nearer cells are
// hit first: 120 units take about 0.13 s and 240 about 0.27 s.
void FortunePanel::Lines(int from, const std::vector<int>& targets) {
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    for (const int target : targets) {
        Line(GetPosition(from, true, PieceParent), GetPosition(target, true, PieceParent), [held, target] {
            FortunePanel* p = held.get();
            // A line can land after the panel has closed or the shot has ended; its hit is then
            // dropped.
            if (!p || !p->shot_) return;
            const int type = p->board_[static_cast<size_t>(target)];
            if (type != FortuneRules::AllClear && p->Nodes.contains(target)) p->Nodes[target]->ChangeBgAndIcon();
            p->RandomFinish(type, target, false);
        });
    }
}

void FortunePanel::Line(Vec3 p1, Vec3 p2, std::function<void()> call) {
    PoolMgr* pool = Pool();
    Node* line = pool ? pool->GetPool(ConfigMgr::FortuneLine) : nullptr;
    // With no line to draw the hit still has to count, so the callback runs at once.
    if (!line || !LineParent) {
        if (call) call();
        return;
    }
    line->SetActive(true);
    line->SetParent(LineParent, false);
    line->SetLocalPosition(p1);
    line->SetLocalScale({1, 1, 1});
    line->SetLocalEulerAngles({0, 0, FortuneRules::GetFortunAngle(p2, p1)});
    line->SetSize({kLineWidth, kLineStart});
    const float distance = (p2 - p1).Length();
    const engine::NodeHandle kept = line->handle();
    const engine::Handle<PoolMgr> pools = pool->handle<PoolMgr>();
    // The line grows along its length at constant speed: 480 units at 900 per second take about
    // 0.53 s.
    Tweens::Size(line, {kLineWidth, distance}, distance / FortuneRules::kLineSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([kept, pools, call] {
            // The hit runs first and the node and pool are looked up afterwards, so whatever the
            // hit removed is not touched.
            if (call) call();
            Node* done = kept.get();
            if (PoolMgr* back = pools.get(); done && back) back->PutPool(ConfigMgr::FortuneLine, done);
        });
}

void FortunePanel::ShowText(Vec3 p, int value) {
    if (!PopText || !PopParent) return;
    Node* pop = Node::Instantiate(*PopText, PopParent);
    if (!pop) return;
    pop->SetActive(true);
    pop->SetLocalPosition(p);
    pop->SetLocalScale({0, 0, 1});
    NodeLookup::WriteText(pop, "+" + std::to_string(value));
    // The text rises to the height of the progress bar, converted into PopParent's space. Without
    // a bar it stays at its own height and just fades.
    const float barY = Progress ? PopParent->InverseTransformPoint(Progress->node()->position()).y : p.y;
    Tweens::Scale(pop, 1.0f, kPopGrow);
    const engine::NodeHandle kept = pop->handle();
    Tweens::LocalMoveY(pop, barY, kPopRise).SetEase(engine::Ease::Linear).OnComplete([kept] {
        Node* done = kept.get();
        engine::Text* text = done ? done->GetComponent<engine::Text>() : nullptr;
        if (!text) return;
        Tweens::Fade(text, 0.0f, kPopFade).OnComplete([kept] {
            if (Node* gone = kept.get()) Node::Destroy(gone);
        });
    });
}

}  // namespace game
