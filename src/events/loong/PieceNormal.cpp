/*
 * Takes a box from set-up through taps to its removal, on the board or on the belt. A board tap
 * casts three rays from the head of the box to the grid's edge: without a hit the box is entered
 * in a turret slot, its flight goes to the panel and it is destroyed; with a hit its icon runs to
 * the blocker and back. Cell arithmetic rests on Type, Index and Code in Data, and one of the two
 * init methods must set Script before the rest can work. Tween and button callbacks hold handles,
 * because the box may be gone when they run.
 */
#include "events/loong/PieceNormal.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Tweens.h"
#include "events/loong/LoongGrid.h"
#include "events/loong/LoongPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/UIButtonAnimation.h"

namespace game {
namespace {

using engine::Vec3;

// The lane rays of one direction: the guard, the head cells of both lanes, the edge cells, and
// per ray its lane (false: the first) and corner.
struct LaneRule {
    // Stays true for a Type outside 1 to 8, so such a box gets no rays and a tap treats its lane
    // as free.
    bool none = true;
    int h = 0, h2 = 0, e1 = 0, e2 = 0;
    struct Corner {
        bool second;
        bool columnUp;
        bool rowUp;
    };
    // The first lane gives two corners and the second gives one, as neighbouring lanes share the
    // side between them. The order counts: it settles ties between equally distant hits.
    std::array<Corner, 3> rays{};
};

// Index is the lowest-numbered cell of the box, which reaches Code cells on from it. Odd types
// head for row or column 0 and are led by that cell; even types head for the last row or column,
// so their head lies Code cells further. The second lane is the next column for types that travel
// along a column and the next row for the others.
LaneRule Lanes(const LoongPieceData& d) {
    const int n = LoongGrid::Size(d.Type), row = d.Index / n, col = d.Index % n, c = d.Code;
    constexpr bool U = true, L = false;
    switch (d.Type) {
        case 1: return {row < 1, d.Index, d.Index + 1, col, col + 1, {{{L, U, L}, {L, L, L}, {U, U, L}}}};
        case 2: {
            // Index 45 with Code 2 is row 2, column 5: the head cells are 85 and 86, the edge
            // cells 385 and 386. The guard turns true from row 17 on, where the head stands in row
            // 19.
            const int h = d.Index + 20 * c;
            return {row + c >= 19, h, h + 1, 380 + col, 381 + col, {{{L, U, U}, {L, L, U}, {U, U, U}}}};
        }
        case 3: return {col < 1, d.Index, d.Index + 20, 20 * row, 20 * row + 20, {{{L, L, U}, {L, L, L}, {U, L, U}}}};
        case 4: {
            const int h = d.Index + c;
            return {col + c >= 19, h, h + 20, 20 * row + 19, 20 * row + 39, {{{L, U, U}, {L, U, L}, {U, U, U}}}};
        }
        case 5: return {row < 1, d.Index, d.Index + 1, col, col + 1, {{{L, L, L}, {L, U, L}, {U, U, L}}}};
        case 6: {
            // Index 65 with Code 2 is row 2, column 5 of the 30-wide grid: the head cells are 67
            // and 97, the edge cells 89 and 119, the last ones of rows 2 and 3.
            const int h = d.Index + c;
            return {col + c >= 29, h, h + 30, 30 * row + 29, 30 * row + 59, {{{U, U, U}, {L, U, L}, {L, U, U}}}};
        }
        case 7: return {col < 1, d.Index, d.Index + 30, 30 * row, 30 * row + 30, {{{L, L, L}, {L, L, U}, {U, L, U}}}};
        case 8: {
            const int h = d.Index + 30 * c;
            return {row + c >= 29, h, h + 1, 870 + col, 871 + col, {{{U, U, U}, {L, L, U}, {L, U, U}}}};
        }
        default: return {};
    }
}

// How far the box's own cell lies behind the head cell that a bump sends forward.
int HeadOffset(const LoongPieceData& d) {
    // Adding this to the head's cell gives the box's cell: for type 4 with Code 2, a head sent to
    // cell 47 puts the box at 45. Types led by their own cell need no shift.
    switch (d.Type) {
        case 2: return -20 * d.Code;
        case 8: return -30 * d.Code;
        case 4:
        case 6: return -d.Code;
        default: return 0;
    }
}

void Linear(const engine::TweenRef& tween) { tween.SetEase(engine::Ease::Linear); }

}  // namespace

// --- set-up

void PieceNormal::Bind() {
    // Any of the three may come back null, which is why later code tests them before use.
    Icon = node()->Find("icon");
    Shadow = node()->Find("shadow");
    Collider = node()->GetComponent<engine::Collider2D>();
}

void PieceNormal::Init(const LoongPieceData& data, LoongPanel& script, bool isCreateShadow) {
    Data = data;
    Script = script.handle<LoongPanel>();
    IsMove = false;
    Bind();
    if (Icon) {
        // A bump measures from this point and returns to it, so Init has to run while the icon is
        // at rest.
        IconInitPosition = Icon->localPosition();
        if (auto* image = Icon->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    }
    if (Shadow) {
        const auto* image = Shadow->GetComponent<engine::Image>();
        // The copy takes over the shadow's world position as it is now, so the node must be in
        // place before Init is called.
        engine::Node* copy = script.GetShadowPrefab(image ? image->sprite() : "", Shadow->position(), Shadow->localScale(),
                                                    Shadow->localEulerAngles());
        GameShadow = copy ? copy->handle() : engine::NodeHandle{};
        Shadow->SetActive(false);
    }
    if (Collider) Collider->SetEnabled(true);
    engine::Tweens::Kill(node());
    node()->SetLocalScale({1, 1, 1});
    // Exactly one of the two shadows is asked to show: the copy with isCreateShadow, the box's own
    // without it. The second case undoes the hiding above and suits a box that still has to slide,
    // since its own shadow moves along.
    SetShadowStatus(isCreateShadow, !isCreateShadow);
    ButtonInit(false);
}

// Belt pieces never block a ray and have no shadow copy.
void PieceNormal::PieceConveyerBeltInit(const LoongPieceData& data, LoongPanel& script) {
    Data = data;
    Script = script.handle<LoongPanel>();
    Bind();
    if (Collider) Collider->SetEnabled(false);
    ButtonInit(true);
    if (Icon)
        if (auto* image = Icon->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
}

void PieceNormal::ButtonInit(bool belt) {
    if (!Icon) return;
    auto* button = Icon->GetComponent<engine::Button>();
    if (!button) button = Icon->AddComponent<engine::Button>();
    // Clears handlers from an earlier init; otherwise one tap would run both the old and the new
    // one.
    button->onClick().RemoveAll();
    const engine::Handle<PieceNormal> self = handle<PieceNormal>();
    button->onClick().Add([self, belt] {
        PieceNormal* piece = self.get();
        if (!piece) return;
        if (belt) piece->OnClickedConveyerBeltBtn();
        else piece->OnClickedEventBtn();
    });
    auto* press = Icon->GetComponent<UIButtonAnimation>();
    if (!press) press = Icon->AddComponent<UIButtonAnimation>();
    press->useClickSound = belt;
    press->endScale = {kPressScale, kPressScale, kPressScale};
}

void PieceNormal::SetShadowStatus(bool status1, bool status2) {
    if (engine::Node* copy = GameShadow.get()) copy->SetActive(status1);
    if (Shadow) Shadow->SetActive(status2);
}

void PieceNormal::UpdateGameShadowPosition() {
    engine::Node* copy = GameShadow.get();
    if (!copy || !Shadow || !copy->parent()) return;
    // The copy may hang under a different parent than the shadow, so the world position is
    // converted into that parent's space. Scale and angles are carried over as local values.
    copy->SetLocalPosition(copy->parent()->InverseTransformPoint(Shadow->position()));
    copy->SetLocalScale(Shadow->localScale());
    copy->SetLocalEulerAngles(Shadow->localEulerAngles());
}

void PieceNormal::Toast(const char* text) const {
    if (const LoongPanel* panel = Panel())
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->ShowText(std::string(text));
}

Vec3 PieceNormal::CellOf(int index) const {
    const LoongPanel* panel = Panel();
    return panel ? panel->GetPiecePosition(Data.Type, index) : Vec3{};
}

// --- taps

void PieceNormal::OnClickedEventBtn() {
    LoongPanel* panel = Panel();
    if (!panel) return;
    if (CanvasMgr* mgr = panel->canvasMgr()) mgr->CloseGuidePanel();
    // A box that is leaving takes no second tap. The guide is closed before this test, so an
    // ignored tap still closes it.
    if (IsMove) return;
    // Comes before the slot and lane tests, so in this mode a blocked box goes too, even with no
    // slot free. The count is 4 for Code 1, 6 for Code 2 and 10 for any other Code.
    if (panel->GetReduce()) {
        const int count = Data.Code == 1 ? 4 : Data.Code == 2 ? 6 : 10;
        panel->ReducePrefabCanvas(count, Data.Color, Icon ? Icon->position() : node()->position());
        return GameDestory();
    }
    const int slot = panel->GetTurretIndex();
    if (slot < 0) return Toast(panel->GetUnlockCount() > 6 ? kFullText : kLockedText);
    const auto hits = GetRayHit2D();
    // No value means the head already stands at the grid's edge, an empty list that the rays met
    // nothing; both count as a free lane.
    if (!hits || hits->empty()) {
        TurretIndex = slot;
        return FightStart();
    }
    HitAnimation(hits->front());
}

void PieceNormal::OnClickedConveyerBeltBtn() {
    LoongPanel* panel = Panel();
    if (!panel) return;
    const float x = panel->ToBoard(node()->position()).x;
    if (x >= 303 || x <= -340) return Toast(kNoRoomText);
    // Finds the 34-unit column under the box: x = 10 gives column 10, which spans 0 to 34. On a
    // shared border the lower column wins, so x = 0 gives 9. The search ends at 18 at the latest,
    // which keeps the second lane, col + 1, within the last column, 19.
    int col = 0;
    while (col < 18 && !(-340 + 34.0f * static_cast<float>(col) <= x && x <= -340 + 34.0f * static_cast<float>(col + 1))) ++col;
    auto at = [panel](int cell, bool columnUp) { return panel->GetPiecePosition(1, cell) + LoongGrid::Corner(1, columnUp, false); };
    // Cell 320 + col lies in row 16 of the 20-wide grid. The rays run from there to row 0 with
    // type 1 geometry, whatever the box's own type is, because a lift always goes along the
    // column.
    const int belt = 320 + col;
    const Ray rays[] = {{at(belt, true), at(col, true)}, {at(belt, false), at(col, false)}, {at(belt + 1, true), at(col + 1, true)}};
    std::vector<engine::RayHit2D> hits;
    for (const Ray& ray : rays)
        if (auto hit = panel->CheckPieceStatus(ray.from, ray.to)) hits.push_back(hit);
    if (hits.empty()) {
        const int slot = panel->GetTurretIndex();
        if (slot >= 0) {
            // Must be set before FightStart, which hands Data to the turret and starts the flight
            // at this cell.
            Data.Index = belt;
            TurretIndex = slot;
            return FightStart();
        }
        // With the column empty but no slot open, the box is set down at row 0 instead.
        panel->CreateConveyerBeltPiece(col, 0, Data);
        engine::Tweens::Kill(node());
        return GameDestory();
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    const int iy = panel->GetPositionChangeIndex(panel->ToBoard(hits.front().point).y);
    // Rows iy + 1 to 15 are open and the box needs Code + 1 of them. With iy = 12 and Code 2 there
    // are three, just enough, and the box starts at cell 260 + col; with iy = 13 there are two and
    // the tap ends in the message.
    if (15 - iy < Data.Code + 1) return Toast(kNoRoomText);
    LoongPieceData lifted = Data;
    lifted.Index = (iy + 1) * 20 + col;
    panel->CreateConveyerBeltPiece(col, iy + 1, lifted);
    engine::Tweens::Kill(node());
    GameDestory();
}

// --- lanes

std::optional<std::vector<PieceNormal::Ray>> PieceNormal::LaneRays() const {
    const LaneRule rule = Lanes(Data);
    if (rule.none) return std::nullopt;
    std::vector<Ray> rays;
    for (const LaneRule::Corner& c : rule.rays) {
        const Vec3 corner = LoongGrid::Corner(Data.Type, c.columnUp, c.rowUp);
        rays.push_back({CellOf(c.second ? rule.h2 : rule.h) + corner, CellOf(c.second ? rule.e2 : rule.e1) + corner});
    }
    return rays;
}

std::optional<std::vector<engine::RayHit2D>> PieceNormal::GetRayHit2D() const {
    const LoongPanel* panel = Panel();
    const auto rays = LaneRays();
    if (!rays || !panel) return std::nullopt;
    std::vector<engine::RayHit2D> hits;
    for (const Ray& ray : *rays)
        if (auto hit = panel->CheckPieceStatus(ray.from, ray.to)) hits.push_back(hit);
    // Callers take the front as the blocker. The sort is stable, so equal distances keep ray order
    // and the choice does not vary between calls.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<std::vector<engine::Collider2D*>> PieceNormal::CheckObstacle() const {
    const LoongPanel* panel = Panel();
    const auto rays = LaneRays();
    if (!rays || !panel) return std::nullopt;
    std::vector<engine::Collider2D*> hit;
    for (const Ray& ray : *rays)
        for (const engine::RayHit2D& h : panel->CheckAllPieceStatus(ray.from, ray.to))
            if (std::find(hit.begin(), hit.end(), h.collider) == hit.end()) hit.push_back(h.collider);
    return hit;
}

// Counts how deeply the box is buried: 0 with a free lane, otherwise 1 plus the counts of its
// blockers. If A is blocked by B, and B by C whose lane is free, C gives 0, B gives 1 and A gives
// 2. A blocker that is no arrow piece adds 1. plist is shared by the whole recursion and ends it
// where boxes block each other; a box already in it adds nothing.
int PieceNormal::GetObstacleCount(std::vector<PieceNormal*>& plist) {
    const auto list = CheckObstacle();
    if (!list || list->empty()) return 0;
    int count = 1;
    for (engine::Collider2D* collider : *list) {
        auto* piece = collider->node()->GetComponent<PieceNormal>();
        if (!piece) count += 1;
        else if (std::find(plist.begin(), plist.end(), piece) == plist.end()) {
            plist.push_back(piece);
            count += piece->GetObstacleCount(plist);
        }
    }
    return count;
}

// --- leaving for a turret

void PieceNormal::FightStart() {
    LoongPanel* panel = Panel();
    if (!panel) return;
    // Goes off before the panel is told, so that rays cast during the following calls pass through
    // the box that is leaving.
    if (Collider) Collider->SetEnabled(false);
    panel->InsertTurret(TurretIndex, Data);
    panel->CheckPark();
    panel->PieceCheckGuide();
    // From here on taps and shakes are ignored.
    IsMove = true;
    engine::Tweens::Kill(node());
    if (Icon) {
        engine::Tweens::Kill(Icon);
        Icon->SetLocalEulerAngles({0, 0, 0});
    }
    // Has to precede GameDestory, because the path is worked out from this box's Icon and Data.
    LineAnimation();
    GameDestory();
}

void PieceNormal::GameDestory() {
    // The shadow copy is a separate node held by handle, so it is removed here explicitly. The
    // tweens on icon, image and node are killed before the base class takes over, so that none
    // keeps driving a removed target.
    if (engine::Node* copy = GameShadow.get()) engine::Node::DestroyImmediate(copy);
    if (Icon) {
        engine::Tweens::Kill(Icon);
        engine::Tweens::Kill(Icon->GetComponent<engine::Image>());
    }
    engine::Tweens::Kill(node());
    PieceBase::GameDestory();
}

std::string PieceNormal::LegName(int direction) const {
    // Color 3, Code 2 and direction 4 give "3_2_4".
    return std::to_string(Data.Color) + "_" + std::to_string(Data.Code) + "_" + std::to_string(direction);
}

void PieceNormal::LineAnimation() {
    LoongPanel* panel = Panel();
    if (!panel) return;
    // A Type outside 1 to 8 has no path; the box then leaves without a line.
    if (auto flight = FlightPath(panel->GetTurretPosition(TurretIndex)))
        panel->CreateTurretLineAnimation(std::move(flight->points), std::move(flight->names), TurretIndex);
}

std::optional<PieceNormal::Flight> PieceNormal::FlightPath(Vec3 t) const {
    const LoongPanel* panel = Panel();
    if (!panel || Data.Type < 1 || Data.Type > 8) return std::nullopt;
    // Cell points are shifted by the icon's offset, so the line begins where the icon is drawn and
    // not at the node's origin.
    const Vec3 i = Icon ? Icon->localPosition() : Vec3{};
    const int n = LoongGrid::Size(Data.Type), row = Data.Index / n, col = Data.Index % n;
    auto cell = [&](int k) { return CellOf(k) + i; };
    Flight f;
    // Adds a leg's end point together with its name, so names stays one shorter than points, which
    // begins with the bare start. Direction 1 leads towards row 0, 2 towards row 19, 3 to the left
    // and 4 to the right; 5 to 8 repeat the box's type.
    auto add = [&f, this](Vec3 point, int direction) {
        f.points.push_back(point);
        f.names.push_back(LegName(direction));
    };
    f.points.push_back(cell(Data.Index));
    switch (Data.Type) {
        case 1: {
            const Vec3 p1 = cell(col);
            add(p1, 1);
            add({t.x, p1.y, 0}, t.x >= p1.x ? 4 : 3);
            break;
        }
        case 2: {
            // This type heads away from row 0 and has to go round: to row 19, along it to the
            // slot's side, up that side to row 0, then back to t.x. From column 5 to a slot at t.x
            // = 50 the cells are 385, 399 and 19, and the legs 2, 4, 1, 3, 1.
            const bool right = t.x >= 0;
            add(cell(380 + col), 2);
            add(cell(right ? 399 : 380), right ? 4 : 3);
            const Vec3 p3 = cell(right ? 19 : 0);
            add(p3, 1);
            add({t.x, p3.y, 0}, right ? 3 : 4);
            break;
        }
        case 3:
        case 4: {
            const bool left = Data.Type == 3;
            add(cell(20 * row + (left ? 0 : 19)), Data.Type);
            const Vec3 p2 = cell(left ? 0 : 19);
            add(p2, 1);
            add({t.x, p2.y, 0}, left ? 4 : 3);
            break;
        }
        default: {
            const float w = panel->canvasSize().x;
            const float top = panel->GetPiecePosition(1, 0).y;
            const bool walkLeft = Data.Type == 5 || Data.Type == 7;
            // 5 and 7 keep the cells beyond the left edge, 6 and 8 those short of the right one.
            auto passes = [&](Vec3 c) {
                const bool below = Data.Type == 5 || Data.Type == 6 ? c.y < top : true;
                return below && (walkLeft ? c.x < -w / 2 : c.x < w / 2 - 34);
            };
            // For 5 and 7 the walk starts at the grid's edge and comes in towards the box; for 6
            // and 8 it starts at the box and goes out. The first cell that fails ends it, so the
            // order in which cells are pushed decides where the first leg stops.
            std::vector<int> walk;
            if (Data.Type == 5)
                for (int r = 0; r <= row; ++r) walk.push_back(r * 30 + col);
            if (Data.Type == 6)
                for (int c = col; c <= 29; ++c) walk.push_back(row * 30 + c);
            if (Data.Type == 7)
                for (int c = 0; c <= col; ++c) walk.push_back(row * 30 + c);
            if (Data.Type == 8)
                for (int r = row; r <= 29; ++r) walk.push_back(r * 30 + col);
            // Remains the start point if even the first cell of the walk fails.
            Vec3 p1 = f.points.front();
            for (const int k : walk) {
                if (!passes(CellOf(k))) break;
                p1 = cell(k);
            }
            add(p1, Data.Type);
            // Pulls a corner beyond the left screen edge back onto it: with a canvas 720 wide,
            // -400 becomes -360. The walks to the right stop before their edge and need no such
            // limit.
            const float x = walkLeft ? std::max(p1.x, -w / 2) : p1.x;
            add({x, top, 0}, 1);
            add({t.x, top, 0}, t.x >= x ? 4 : 3);
            break;
        }
    }
    add(t, 1);
    return f;
}

// --- the bump against a blocker

int PieceNormal::GetMoveIndex(Vec3 p) const {
    const int n = LoongGrid::Size(Data.Type), row = Data.Index / n, col = Data.Index % n;
    // Cells of the first lane ahead of the head, in rising order. For even types they begin Code +
    // 1 steps past Index, to skip the cells the box itself covers. The one nearest to p wins, the
    // lower cell on a tie, and -1 comes back when nothing lies ahead.
    std::vector<int> candidates;
    switch (Data.Type) {
        case 1:
        case 5:
            for (int r = 0; r < row; ++r) candidates.push_back(r * n + col);
            break;
        case 2:
        case 8:
            for (int r = row + Data.Code + 1; r < n; ++r) candidates.push_back(r * n + col);
            break;
        case 3:
        case 7:
            for (int c = 0; c < col; ++c) candidates.push_back(row * n + c);
            break;
        case 4:
        case 6:
            for (int c = col + Data.Code + 1; c < n; ++c) candidates.push_back(row * n + c);
            break;
        default: break;
    }
    int best = -1;
    float nearest = std::numeric_limits<float>::max();
    for (const int k : candidates) {
        const float d = Vec3::Distance(CellOf(k), p);
        if (d < nearest) {
            nearest = d;
            best = k;
        }
    }
    return best;
}

void PieceNormal::HitAnimation(const engine::RayHit2D& hit) {
    LoongPanel* panel = Panel();
    if (!panel || !Icon || !hit) return;
    const Vec3 impact = panel->ToBoard(hit.point);
    const int m = GetMoveIndex({impact.x, impact.y, 0});
    if (m < 0) return;
    // The icon alone moves; node, collider and Data.Index stay, so the box keeps blocking others
    // during the bump. Subtracting the node's position turns the board position into an offset for
    // the icon.
    const Vec3 target = CellOf(m + HeadOffset(Data)) - node()->localPosition() + IconInitPosition;
    SetShadowStatus(false, false);
    // 340 units take 0.34 s, and anything under 100 units takes the floor of 0.1 s. The way back
    // uses the same time.
    const float t = std::max(kBumpFloor, Vec3::Distance(IconInitPosition, target) / kBumpSpeed);
    engine::Tweens::Kill(Icon);
    Icon->SetLocalEulerAngles({0, 0, 0});
    const engine::Handle<PieceNormal> self = handle<PieceNormal>();
    const engine::NodeHandle blocker = hit.collider->node()->handle();
    Linear(engine::Tweens::LocalMove(Icon, target, t).OnComplete([self, blocker, impact, t] {
        PieceNormal* piece = self.get();
        if (!piece || !piece->Icon) return;
        if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("Hit");
        Linear(engine::Tweens::LocalMove(piece->Icon, piece->IconInitPosition, t).OnComplete([self] {
            PieceNormal* back = self.get();
            if (!back || !back->Icon) return;
            // The fixed shadow copy returns once the icon is home; during the run it would lie
            // apart from the icon.
            back->SetShadowStatus(true, false);
            engine::Tweens::Kill(back->Icon);
            back->Icon->SetLocalEulerAngles({0, 0, 0});
            back->Icon->SetLocalPosition(back->IconInitPosition);
        }));
        if (LoongPanel* board = piece->Panel()) board->CreateImpact(impact);
        // The blocker may have left during the run or may be no arrow piece; in both cases nothing
        // shakes.
        if (engine::Node* other = blocker.get())
            if (auto* shaken = other->GetComponent<PieceNormal>()) shaken->ShakeAnimation(0);
    }));
}

// Each call turns the icon one step and its completion starts the next: 3, 0, -3, 0 degrees, twice
// over, 8 steps of 0.04 s or 0.32 s in total. A box that starts to leave midway drops out here,
// and FightStart has already straightened its icon.
void PieceNormal::ShakeAnimation(int count) {
    if (IsMove || !Icon) return;
    if (count >= kShakeSteps) return ShakeAnimationFinish();
    const float angle = count % 4 == 0 ? kShakeAngle : count % 4 == 2 ? -kShakeAngle : 0;
    const engine::Handle<PieceNormal> self = handle<PieceNormal>();
    Linear(engine::Tweens::LocalRotate(Icon, {0, 0, angle}, kShakeStep).OnComplete([self, count] {
        if (PieceNormal* piece = self.get()) piece->ShakeAnimation(count + 1);
    }));
}

void PieceNormal::ShakeAnimationFinish() {
    if (!Icon) return;
    engine::Tweens::Kill(Icon);
    Icon->SetLocalEulerAngles({0, 0, 0});
}

// --- moves onto the board

void PieceNormal::ParkAnimation(Vec3 p1) {
    // Off during the slide, so the box blocks no ray until ParkAnimationFinish puts it in its
    // cell.
    if (Collider) Collider->SetEnabled(false);
    const engine::Handle<PieceNormal> self = handle<PieceNormal>();
    Linear(engine::Tweens::LocalMove(node(), p1, kParkSlide).OnComplete([self] {
        if (PieceNormal* piece = self.get()) piece->ParkAnimationFinish();
    }));
}

void PieceNormal::ParkAnimationFinish() {
    LoongPanel* panel = Panel();
    if (Collider) Collider->SetEnabled(true);
    engine::Tweens::Kill(node());
    if (!panel || !panel->PrefabParent) return;
    // The new parent comes first, because the scale, position and angles below are local to it.
    node()->SetParent(panel->PrefabParent, false);
    node()->SetLocalScale({1, 1, 1});
    node()->SetLocalPosition(CellOf(Data.Index));
    node()->SetLocalEulerAngles({0, 0, 0});
    // The copy was made where the slide began and has to follow to the final cell. It is not shown
    // here; the return from a bump does that.
    UpdateGameShadowPosition();
    panel->PrefabParentSortChild();
}

void PieceNormal::ConveyerBeltAnimation(Vec3 p1, Vec3 p2) {
    // The box's own shadow travels with it while the copy would stay behind, so they change places
    // for the rise and back at its end.
    SetShadowStatus(false, true);
    engine::Tweens::Kill(node());
    node()->SetLocalPosition(p1);
    const engine::Handle<PieceNormal> self = handle<PieceNormal>();
    Linear(engine::Tweens::LocalMove(node(), p2, kBeltRise).OnComplete([self, p2] {
        PieceNormal* piece = self.get();
        if (!piece) return;
        piece->SetShadowStatus(true, false);
        engine::Tweens::Kill(piece->node());
        piece->node()->SetLocalPosition(p2);
    }));
}

}  // namespace game
