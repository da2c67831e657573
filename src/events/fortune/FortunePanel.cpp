#include "events/fortune/FortunePanel.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/FortuneData.h"
#include "core/data/UserOperateData.h"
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
#include "events/fortune/FortuneConfigs.h"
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

constexpr const char* kSides[] = {"top", "left", "bottom", "right"};
constexpr Vec3 kArrowRest[] = {{0, 3, 0}, {-3, 0, 0}, {0, -3, 0}, {-3, 0, 0}};
constexpr Vec3 kArrowFar[] = {{0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {-10, 0, 0}};
constexpr Vec3 kFiredArrow[] = {{0, 66, 0}, {-66, 0, 0}, {0, -66, 0}, {66, 0, 0}};
constexpr float kArrowBob = 0.5f;
constexpr float kBarFill = 0.2f;
constexpr float kLineWidth = 42;
constexpr float kLineStart = 100;
constexpr float kPopGrow = 0.2f;
constexpr float kPopRise = 0.8f;
constexpr float kPopFade = 0.4f;
constexpr float kPulse = 0.15f;
constexpr engine::Vec2 kRewardFit{75, 75};
constexpr int kRewardSlots = 3;
constexpr const char* kRoleRest = "a1";
constexpr const char* kRoleShot = "a2";
constexpr float kEffectSeconds = 2;
constexpr float kDiffuseGrow = 1.6f;

Node* Side(Node* choose, int side, const char* child = nullptr) {
    if (!choose) return nullptr;
    Node* n = choose->Find(kSides[side]);
    return n && child ? n->Find(child) : n;
}

}  // namespace

const PartTable<FortunePanel>& FortunePanel::Parts() {
    using P = FortunePanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        FortuneEvent::kPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/RewardDescText", &P::RewardDescText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/PickBtn/PickTimeText", &P::PickTimeText, PartKind::Text),
         ComponentPart<Text>("bg/CountBg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/ProgressBg/ProgressText", &P::ProgressText, PartKind::Text),
         ComponentPart<Image>("bg/ProgressBg/Progress", &P::Progress, PartKind::Image),
         ComponentPart<Text>("bg/RewardProgressBg/RewardProgressText", &P::RewardProgressText, PartKind::Text),
         ComponentPart<Image>("bg/RewardProgressBg/RewardProgress", &P::RewardProgress, PartKind::Image),
         NodePart("bg/CountBg/Icon", &P::Icon), NodePart("bg/PopText", &P::PopText),
         NodePart("bg/Board/Choose", &P::ChooseTransform), NodePart("bg/Board/PieceParent", &P::PieceParent),
         NodePart("bg/Board/EffectParent", &P::EffectParent), NodePart("bg/Board/TripleParent", &P::TripleParent),
         NodePart("bg/Board/LineParent", &P::LineParent), NodePart("bg/Board/PopParent", &P::PopParent),
         NodePart("bg/Board/DiffuseParent", &P::DiffuseParent), NodePart("bg/BallParent", &P::BallParent),
         NodePart("IconParent", &P::IconParent), ComponentPart<engine::ClipPlayer>("bg/Role", &P::Role, PartKind::Node),
         PathPart<P>("bg/Board/Choose/arrow"), PathPart<P>("bg/item1", PartKind::Image), PathPart<P>("bg/text1", PartKind::Text),
         ButtonPart("bg/PickBtn", &P::OnClickedPickBtn), ButtonPart("bg/reward", &P::OnClickedRewardBtn),
         ButtonPart("bg/InfoBtn", &P::OnClickedInfoBtn), ButtonPart("bg/CountBg", &P::OnClickedInsufficientBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

const std::vector<BaileyActivityItemConfigs>& FortunePanel::Rows() const { return FortuneEvent::Configs().List; }

PoolMgr* FortunePanel::Pool() const { return EventPool::Of(*node()); }

Vec3 FortunePanel::GetPosition(int index, bool isRelative, const Node* pieceParent) {
    const Vec3 at = FortuneRules::Position(index);
    return isRelative || !pieceParent ? at : at + pieceParent->localPosition();
}

void FortunePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    TargetCount = FortuneRules::TotalCount(Rows());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow1) + "," + StoreUi::Text(*this, kDescRow2));
    NodeLookup::Write(RewardDescText, StoreUi::Text(*this, kRewardDescRow));
    if (BallParent)
        if (Node* ball = engine::Resources::Instantiate("prefab/ColorfulBall", BallParent)) ball->SetLocalPosition({0, 90, 0});
    for (int side = 0; side < 4; ++side)
        if (Node* n = Side(ChooseTransform, side)) ListenTo(*n, [this, side] { OnClickedItemBtn(side); });
    for (int i = 0; PieceParent && i < FortuneRules::kCells; ++i) {
        Node* made = engine::Resources::Instantiate(FortuneItem::kPrefab, PieceParent);
        FortuneItem* cell = made ? made->GetComponent<FortuneItem>() : nullptr;
        if (!cell) {
            engine::Log::Error(FortuneEvent::kPanel, ": no ", FortuneItem::kPrefab, "; the board stays empty");
            break;
        }
        made->SetName("Item" + std::to_string(i));
        made->SetLocalPosition(GetPosition(i, true, PieceParent));
        made->SetLocalScale({1, 1, 1});
        cell->Index = i;
        Nodes[i] = cell;
    }
}

void FortunePanel::Init(const std::any&) {
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    ShowAni([held] {
        if (FortunePanel* p = held.get()) p->GuideInit();
    });
    StartCountDown();
    Tweens::Kill(node());
    if (Icon) {
        Tweens::Kill(Icon);
        Icon->SetLocalScale({kIconScale, kIconScale, 1});
    }
    PlayRole(kRoleRest);
    shot_.reset();
    if (FortuneRules::Fill(FortuneEvent::Data())) PlayerDataManager::Save();
    Deal(false);
    RefreshChoose();
    NodeLookup::Write(CountText, FortuneEvent::Data().Count);
    RewardProgressInit();
    ProgressInit();
}

void FortunePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (!director || !director->IsUpdateWholeTime) return;
    EventStripCard::WriteTime(TimeText, Id(FortuneRules::kActivity));
    EventStripCard::WriteTime(PickTimeText, Id(FortuneRules::kActivity));
}

void FortunePanel::Deal(bool animated) {
    board_ = FortuneRules::Deal(FortuneEvent::Data());
    const int marker = FortuneRules::MarkerCell(FortuneEvent::Data());
    for (const auto& [index, cell] : Nodes) {
        if (index == marker) {
            cell->Type = FortuneRules::Empty;
            cell->node()->SetActive(false);
        } else if (animated) {
            cell->ScaleAnimation(board_[static_cast<size_t>(index)]);
        } else {
            cell->Init(board_[static_cast<size_t>(index)]);
        }
    }
}

void FortunePanel::StopArrows() {
    for (int side = 0; side < 4; ++side) {
        Node* arrow = Side(ChooseTransform, side, "arrow");
        if (!arrow) continue;
        Tweens::Kill(arrow);
        arrow->SetLocalPosition(kArrowRest[side]);
    }
}

void FortunePanel::RefreshChoose() {
    if (!ChooseTransform) return;
    const int marker = FortuneRules::MarkerCell(FortuneEvent::Data());
    ChooseTransform->SetActive(true);
    Tweens::Kill(ChooseTransform);
    ChooseTransform->SetLocalScale({1, 1, 1});
    ChooseTransform->SetLocalPosition(GetPosition(marker, false, PieceParent));
    StopArrows();
    const int r = FortuneRules::Row(marker), c = FortuneRules::Column(marker);
    const bool shown[] = {r > 0, c > 0, r < FortuneRules::kSide - 1, c < FortuneRules::kSide - 1};
    for (int side = 0; side < 4; ++side) {
        NodeLookup::Show(Side(ChooseTransform, side), shown[side]);
        if (Node* arrow = shown[side] ? Side(ChooseTransform, side, "arrow") : nullptr)
            Tweens::LocalMove(arrow, kArrowFar[side], kArrowBob).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
    NodeLookup::Show(ChooseTransform->Find("repair1"), shown[0] && shown[1]);
    NodeLookup::Show(ChooseTransform->Find("repair2"), shown[0] && shown[3]);
    NodeLookup::Show(ChooseTransform->Find("repair3"), shown[2] && shown[1]);
    NodeLookup::Show(ChooseTransform->Find("repair4"), shown[2] && shown[3]);
    NodeLookup::Show(ChooseTransform->Find("arrow"), false);
}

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
    const int w = engine::Random::Range(0, n);
    shot_.emplace(board_);
    PlayRole(kRoleShot);
    if (mgr) mgr->ShowTopMask();
    RandomAnimation(std::move(run), 0, FortuneRules::WalkSteps(n, w));
}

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

void FortunePanel::RandomFinish(int type, int index, bool isAnimation) {
    if (!shot_) return;
    if (isAnimation) FortuneEvent::Data().ChooseIndex = index;
    const FortuneItem* cell = Nodes.contains(index) ? Nodes[index] : nullptr;
    if (FortuneRules::IsFruit(type) && (!cell || !cell->node()->activeSelf())) return;
    const FortuneHit hit = shot_->Hit(index);
    if (!hit.resolved) return;
    if (FortuneRules::IsFruit(type)) {
        const Vec3 at = GetPosition(index, true, PieceParent);
        CreateEffect(at);
        ShowText(at, hit.points);
        FortuneEvent::Data().ProgressCount += hit.points;
        if (isAnimation) DelayProgress(FortuneRules::kFruitDelay);
        return;
    }
    if (hit.targets.empty()) {
        // A landing line pointing off the board: no progress, the same pieces dealt again.
        if (!isAnimation) return;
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
    Tweens::Kill(figure);
    figure->SetLocalScale({1, 1, 1});
    const bool shooting = std::string_view(clip) == kRoleShot;
    Tweens::Scale(figure, Vec3{1, shooting ? 1.12f : 1.04f, 1}, shooting ? 0.18f : 0.8f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void FortunePanel::Lines(int from, const std::vector<int>& targets) {
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    for (const int target : targets) {
        Line(GetPosition(from, true, PieceParent), GetPosition(target, true, PieceParent), [held, target] {
            FortunePanel* p = held.get();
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
    Tweens::Size(line, {kLineWidth, distance}, distance / FortuneRules::kLineSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([kept, pools, call] {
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

// The delays are tweens on the panel itself, so a later one replaces an earlier one: after a
// chain the step starts after the last set of lines began.
void FortunePanel::DelayProgress(float seconds) {
    Tweens::Kill(node());
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    Tweens::LocalMove(node(), node()->localPosition(), seconds).OnComplete([held] {
        if (FortunePanel* p = held.get()) p->ProgressAnimation();
    });
}

void FortunePanel::FillTo(float amount, std::function<void()> done) {
    if (!Progress) {
        if (done) done();
        return;
    }
    Tweens::Kill(Progress);
    Tweens::FillAmount(Progress, amount, kBarFill).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
}

// A completed level is recorded, paid and saved in one step (the last one with the final box's
// reward), so no close or crash between the panels loses or doubles a reward.
void FortunePanel::ProgressAnimation() {
    Tweens::Kill(node());
    FortuneData& data = FortuneEvent::Data();
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    data.List.clear();
    const int rowCount = static_cast<int>(rows.size());
    if (data.Level < 0 || data.Level >= rowCount) {
        engine::Log::Warning(FortuneEvent::kPanel, ": level ", data.Level, " is past the rows; the board is dealt again");
        return ProgressRefresh();
    }
    const BaileyActivityItemConfigs& row = rows[static_cast<size_t>(data.Level)];
    const int sub = data.ProgressCount - FortuneRules::CountBefore(rows, data.Level);
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    const std::string need = std::to_string(row.Count);
    if (!FortuneRules::LevelComplete(rows, data)) {
        FillTo(row.Count > 0 ? static_cast<float>(sub) / static_cast<float>(row.Count) : 1.0f, [held, sub, need] {
            FortunePanel* p = held.get();
            if (!p) return;
            NodeLookup::Write(p->ProgressText, std::to_string(sub) + "/" + need);
            p->ProgressRefresh();
        });
        return;
    }
    data.Level += 1;
    const UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardList(row.Items);
    if (FortuneRules::AllLevelsDone(rows, data)) tools.GetRewardList(FortuneEvent::Configs().Reward);
    PlayerDataManager::Save();
    RewardProgressInit();
    const std::vector<CommodityItem> items = row.Items;
    FillTo(1.0f, [held, items, need] {
        FortunePanel* p = held.get();
        if (!p) return;
        NodeLookup::Write(p->ProgressText, need + "/" + need);
        CanvasMgr* mgr = p->canvasMgr();
        if (!mgr) return;
        mgr->ShowGetPiecePanel(items, [held] {
            if (FortunePanel* back = held.get()) back->LevelUp();
        }, FortuneEvent::kRewardTitleRow);
    });
}

void FortunePanel::LevelUp() {
    const FortuneData& data = FortuneEvent::Data();
    if (!FortuneRules::AllLevelsDone(Rows(), data)) {
        RewardInit(data.Level);
        if (Progress) {
            Tweens::Kill(Progress);
            Progress->SetFillAmount(0);
        }
        return ProgressAnimation();
    }
    // The final reward was paid with the last level; the box only shows it.
    shot_.reset();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortuneBoxPanel();
}

void FortunePanel::ProgressRefresh() {
    FortuneRules::Fill(FortuneEvent::Data());
    PlayerDataManager::Save();
    NodeLookup::Show(ChooseTransform, false);
    Deal(true);
    if (Nodes.size() < static_cast<size_t>(FortuneRules::kCells)) PieceAnimationFinish();
}

void FortunePanel::PieceAnimationFinish() {
    if (!shot_) return;
    shot_.reset();
    TwoGuideInit();
    RefreshChoose();
    PlayRole(kRoleRest);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void FortunePanel::RewardProgressInit() {
    const FortuneData& data = FortuneEvent::Data();
    const int n = static_cast<int>(Rows().size());
    const bool done = data.ProgressCount >= TargetCount;
    const int level = done ? n : std::clamp(data.Level, 0, n);
    NodeLookup::Fill(RewardProgress, n > 0 ? static_cast<float>(level) / static_cast<float>(n) : 1.0f);
    NodeLookup::Write(RewardProgressText, std::to_string(level) + "/" + std::to_string(n));
}

void FortunePanel::ProgressInit() {
    const FortuneData& data = FortuneEvent::Data();
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    if (rows.empty()) return;
    if (Progress) Tweens::Kill(Progress);
    if (data.ProgressCount >= TargetCount || data.Level >= static_cast<int>(rows.size())) {
        const std::string last = std::to_string(rows.back().Count);
        NodeLookup::Fill(Progress, 1);
        NodeLookup::Write(ProgressText, last + "/" + last);
        return RewardInit(static_cast<int>(rows.size()) - 1);
    }
    const int level = std::max(0, data.Level);
    const int c = rows[static_cast<size_t>(level)].Count;
    const int d = data.ProgressCount - FortuneRules::CountBefore(rows, level);
    NodeLookup::Fill(Progress, c > 0 ? static_cast<float>(d) / static_cast<float>(c) : 1.0f);
    NodeLookup::Write(ProgressText, std::to_string(d) + "/" + std::to_string(c));
    RewardInit(level);
}

void FortunePanel::RewardInit(int row) {
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const std::vector<CommodityItem>& items = rows[static_cast<size_t>(row)].Items;
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 1; k <= kRewardSlots; ++k) {
        Node* icon = node()->Find("bg/item" + std::to_string(k));
        Node* text = node()->Find("bg/text" + std::to_string(k));
        const bool shown = k <= static_cast<int>(items.size());
        NodeLookup::Show(icon, shown);
        NodeLookup::Show(text, shown);
        if (!shown) continue;
        const CommodityItem& item = items[static_cast<size_t>(k - 1)];
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        tools.SetSprite(image, item);
        UtilTools::SetAdaptIconSize(image, kRewardFit);
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, item, "x");
    }
}

void FortunePanel::PickAnimation(Vec3 p, int count) {
    NodeLookup::Write(CountText, FortuneEvent::Data().Count);
    if (!Icon) return;
    const CanvasMgr* mgr = canvasMgr();
    const EventIconFlight::Space space{Pool(), IconParent ? IconParent : node(),
                                       mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    EventIconFlight::ItemAnimation(space, p, node()->InverseTransformPoint(Icon->position()), count, kIconScale, kIconScale,
                                   FortuneEvent::kShotSprite, [held] {
                                       if (FortunePanel* panel = held.get()) panel->IconAnimation();
                                   });
}

void FortunePanel::IconAnimation() {
    NodeLookup::Write(CountText, FortuneEvent::Data().Count);
    if (!Icon) return;
    const engine::NodeHandle kept = Icon->handle();
    Tweens::Scale(Icon, 1.1f * kIconScale, kPulse).OnComplete([kept] {
        if (Node* n = kept.get()) Tweens::Scale(n, kIconScale, kPulse).OnComplete([kept] {
            if (Node* done = kept.get()) done->SetLocalScale({kIconScale, kIconScale, 1});
        });
    });
}

void FortunePanel::GuideInit() {
    FortuneData& data = FortuneEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(FortuneEvent::kPanelGuideStep);
    if (!data.IsGuide || !mgr || mgr->GuideData.List.size() <= step) return;
    data.IsGuide = false;
    const Vec3 marker = GetPosition(FortuneRules::MarkerCell(data), false, PieceParent);
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.TalkPosition = {0, marker.y - 350, 0};
    row.Size = {200, 200};
    row.Position = {marker.x, marker.y};
    mgr->ShowGuidePanel(FortuneEvent::kPanelGuideStep, row);
}

void FortunePanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    if (!flags.fortune1 || !mgr) return;
    flags.fortune1 = false;
    mgr->ShowGuidePanel(FortuneEvent::kRefillGuideStep);
}

void FortunePanel::ThreeGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(FortuneEvent::kRewardGuideStep);
    if (!flags.fortune2 || !mgr || mgr->GuideData.List.size() <= step) return;
    flags.fortune2 = false;
    GuideItemConfigs& row = mgr->GuideData.List[step];
    if (Node* reward = node()->Find("bg/reward")) row.UpTransfrom = reward->handle();
    mgr->ShowGuidePanel(FortuneEvent::kRewardGuideStep, row);
}

void FortunePanel::OnClickedPickBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortunePickPanel();
}

void FortunePanel::OnClickedRewardBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    mgr->ShowFortuneRewardPanel();
}

void FortunePanel::OnClickedInfoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortuneInfoPanel();
}

void FortunePanel::OnClickedInsufficientBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortuneInsufficientPanel();
}

void FortunePanel::ClosePanel() {
    Tweens::Kill(node());
    PoolMgr* pools = Pool();
    const auto clear = [pools](Node* parent, const std::string& pool) {
        if (!parent) return;
        std::vector<Node*> children;
        for (const auto& child : parent->children()) children.push_back(child.get());
        for (Node* child : children) {
            Tweens::Kill(child);
            if (pools && !pool.empty()) pools->PutPool(pool, child);
            else Node::Destroy(child);
        }
    };
    clear(DiffuseParent, ConfigMgr::Diffuse);
    clear(IconParent, ConfigMgr::OrdinaryIcon);
    clear(TripleParent, ConfigMgr::TripleEffect);
    clear(LineParent, ConfigMgr::FortuneLine);
    clear(EffectParent, {});
    clear(PopParent, {});
    // The shooter's loop would tick on under a hidden panel for the rest of the game.
    if (Role) {
        Role->Stop();
        Tweens::Kill(Role->node());
    }
    StopCountDown();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->RemoveBulletBox(FortuneEvent::kStartPanel);
    mgr->RemoveBulletBox(FortuneEvent::kPanel);
    FortuneEvent::RefreshTaskItem();
}

void FortunePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
