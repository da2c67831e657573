#include "events/common/PuzzleRows.h"

#include <algorithm>
#include <deque>

#include "engine/Log.h"

namespace game {
namespace {

template <class M>
std::deque<M>& Rows() {
    static std::deque<M> rows;
    return rows;
}

// A row serves its panel for one opening type, or for every type (-1).
template <class M>
int TypeOf(const M& m) {
    if constexpr (requires { m.type; }) return m.type;
    else return -1;
}

template <class M>
void AddRow(M member) {
    auto& rows = Rows<M>();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const M& m) {
        return m.panel == member.panel && TypeOf(m) == TypeOf(member);
    });
    if (it != rows.end()) *it = std::move(member);
    else rows.push_back(std::move(member));
}

template <class M>
const M* Find(const std::string& panel, int type = -1) {
    const auto& rows = Rows<M>();
    for (const int t : {type, -1}) {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const M& m) { return m.panel == panel && TypeOf(m) == t; });
        if (it != rows.end()) return &*it;
    }
    // Asked without a type, a panel with a row per type answers with its first until it opens.
    if (type != -1) return nullptr;
    const auto any = std::find_if(rows.begin(), rows.end(), [&](const M& m) { return m.panel == panel; });
    return any != rows.end() ? &*any : nullptr;
}

template <class M>
const M* Row(const std::string& panel, int type = -1) {
    if (const M* row = Find<M>(panel, type)) return row;
    engine::Log::Error("PuzzleRows: no puzzle registered the panel ", panel);
    return nullptr;
}

}  // namespace

void PuzzleRows::Add(PuzzleLifeRow member) { AddRow(std::move(member)); }
void PuzzleRows::Add(PuzzleFinishRow member) { AddRow(std::move(member)); }
void PuzzleRows::Add(PuzzlePackRow member) { AddRow(std::move(member)); }
void PuzzleRows::Add(PuzzleLifeExit exit) { AddRow(std::move(exit)); }

const PuzzleLifeRow* PuzzleRows::Life(const std::string& panel) { return Row<PuzzleLifeRow>(panel); }
const PuzzleFinishRow* PuzzleRows::Finish(const std::string& panel, int type) { return Row<PuzzleFinishRow>(panel, type); }
const PuzzlePackRow* PuzzleRows::Pack(const std::string& panel, int type) { return Row<PuzzlePackRow>(panel, type); }
// Optional, so a puzzle without one is not an error.
const PuzzleLifeExit* PuzzleRows::LifeExit(const std::string& panel) { return Find<PuzzleLifeExit>(panel); }

}  // namespace game
