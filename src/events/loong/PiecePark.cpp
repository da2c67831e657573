/*
 * Releases a queue of boxes one at a time from a park. A release request tests three rays over the
 * strip that the next box would cover; if they meet nothing, the box is created under Mask,
 * initialised and slid out, and it then moves itself to the board. Count is both the position in
 * Data.List and the number released, so the label shows the difference to the list's size.
 */
#include "events/loong/PiecePark.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/LoongGrid.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceNormal.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

using engine::Vec3;

// Per direction: start cells A and B, the end cells as (per-code step, fixed) pairs, and the
// three corner offsets; o1 and o2 run from A, o3 from B.
struct ExitRule {
    // Start cells are offsets from the park's Index; an end cell is Index + endStep * code + endA
    // or endB.
    int a, b;
    int endStep, endA, endB;
    Vec3 o1, o2, o3;
};

constexpr float X = LoongGrid::kHalfX, Y = LoongGrid::kHalfY;

const ExitRule* Rule(int type) {
    static const ExitRule rules[8] = {
        {0, 1, -20, -20, -19, {17, 17, 0}, {-17, 17, 0}, {17, 17, 0}},
        {60, 61, 20, 80, 81, {17, -17, 0}, {-17, -17, 0}, {17, -17, 0}},
        {0, 20, -1, -1, 19, {-17, -17, 0}, {-17, 17, 0}, {-17, -17, 0}},
        {3, 23, 1, 4, 24, {17, -17, 0}, {17, 17, 0}, {17, -17, 0}},
        {0, 1, -30, -30, -29, {-X, 0, 0}, {0, Y, 0}, {0, Y, 0}},
        {3, 33, 1, 4, 34, {0, Y, 0}, {X, 0, 0}, {X, 0, 0}},
        {0, 30, -1, -1, 29, {-X, 0, 0}, {0, -Y, 0}, {0, -Y, 0}},
        {90, 91, 30, 120, 121, {0, -Y, 0}, {X, 0, 0}, {X, 0, 0}},
    };
    // The table is ordered by type, starting at 1; null for other types leads to an empty segment
    // list.
    return type >= 1 && type <= 8 ? &rules[type - 1] : nullptr;
}

}  // namespace

void PiecePark::Init(const PieceParkData& data, LoongPanel& script) {
    Data = data;
    Script = script.handle<LoongPanel>();
    Count = 0;
    CountText = NodeLookup::TextAt(*node(), "CountText", "PiecePark");
    Mask = node()->Find("Mask");
    CountTextInit();
}

void PiecePark::CountTextInit() { NodeLookup::Write(CountText, static_cast<int>(Data.List.size()) - Count); }

std::vector<PiecePark::Segment> PiecePark::ExitSegments(int code) const {
    const ExitRule* rule = Rule(Data.Type);
    const LoongPanel* panel = Script.get();
    if (!rule || !panel) return {};
    const int i = Data.Index;
    auto at = [&](int cell, Vec3 offset) { return panel->GetPiecePosition(Data.Type, cell) + offset; };
    // Type 1, Index 210, code 2: endA is 210 - 40 - 20 = 150, three rows from A. A longer box thus
    // needs a longer free strip.
    const int endA = i + rule->endStep * code + rule->endA, endB = i + rule->endStep * code + rule->endB;
    return {{at(i + rule->a, rule->o1), at(endA, rule->o1)},
            {at(i + rule->a, rule->o2), at(endA, rule->o2)},
            {at(i + rule->b, rule->o3), at(endB, rule->o3)}};
}

bool PiecePark::Check() const {
    const LoongPanel* panel = Script.get();
    // Reads the list at Count straight away, so callers must first make sure that an entry is
    // left, as CheckCreatePiece does.
    const std::vector<Segment> segments = ExitSegments(Data.List[static_cast<size_t>(Count)].Code);
    if (!panel || segments.empty()) return false;
    for (const Segment& s : segments)
        if (panel->CheckPieceStatus(s.from, s.to)) return false;
    return true;
}

void PiecePark::CheckCreatePiece() {
    if (Count < static_cast<int>(Data.List.size()) && Check()) CreatePiece();
}

int PiecePark::GetPieceIndex(int code) const { return LoongGrid::ParkReleaseIndex(Data.Type, Data.Index, code); }

Vec3 PiecePark::GetPosition(int type) {
    static const Vec3 starts[8] = {{-17, -260, 0}, {-17, 420, 0}, {270, 17, 0}, {-370, 17, 0},
                                   {30, -47, 0},   {-137, -90, 0}, {41, 53, 0}, {-155, 99, 0}};
    return type >= 1 && type <= 8 ? starts[type - 1] : Vec3{};
}

Vec3 PiecePark::GetMovePosition(int type, int code) {
    // Types 1 and 3 travel further with a larger code: code 2 gives 102, so type 1 goes from y
    // -260 to -158. Types 2, 4, 6 and 8 stop at one point for any code, since their Index cell is
    // the trailing one.
    const auto reach = static_cast<float>(34 * (code + 1));
    switch (type) {
        case 1: return {-17, reach - 260, 0};
        case 2: return {-17, 230, 0};
        case 3: return {270 - reach, 17, 0};
        case 4: return {-234, 17, 0};
        case 5: return code == 1 ? Vec3{-24, -5, 0} : code == 2 ? Vec3{-50, 16, 0} : Vec3{-77, 37, 0};
        case 6: return {-30, -5, 0};
        case 7: return code == 1 ? Vec3{-13, 11, 0} : code == 2 ? Vec3{-39, -10, 0} : Vec3{-66, -30, 0};
        case 8: return {-48, 15, 0};
        default: return {};
    }
}

void PiecePark::CreatePiece() {
    LoongPanel* panel = Script.get();
    if (!panel || !Mask) return;
    LoongPieceData& item = Data.List[static_cast<size_t>(Count)];
    // Stored in the list entry itself, since the name, the node's label and Init below read it
    // from there.
    item.Index = GetPieceIndex(item.Code);
    engine::Node* made = panel->Create(LoongLevel::PieceName(item), Mask);
    auto* piece = made ? made->GetComponent<PieceNormal>() : nullptr;
    // Count has not moved yet, so the next request tries the same entry again.
    if (!piece) return;
    made->SetName((LoongGrid::Upright(item.Type) ? "u" : "o") + std::to_string(item.Index));
    made->SetActive(true);
    made->SetLocalEulerAngles({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    made->SetLocalPosition(GetPosition(Data.Type));
    piece->Init(item, *panel, false);
    // Must follow Init, which kills the node's tweens and switches the collider on; the other way
    // round the slide would be cancelled.
    piece->ParkAnimation(GetMovePosition(Data.Type, item.Code));
    Count += 1;
    CountTextInit();
}

}  // namespace game
