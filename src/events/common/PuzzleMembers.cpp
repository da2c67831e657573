/*
 * Keeps one process-wide table per member type, keyed by panel name: the Add overloads fill it and
 * the lookups return pointers into it. Lookups through Row log an unknown panel, while LifeExit
 * goes straight to Find and stays silent.
 */
#include "events/common/PuzzleMembers.h"

#include <algorithm>
#include <deque>

#include "engine/Log.h"

namespace game {
namespace {

template <class M>
std::deque<M>& Rows() {
    // A function static is built on first use, so rows can be added even during static
    // initialisation. A deque's push_back leaves references to its elements valid, so pointers
    // handed out earlier survive later additions.
    static std::deque<M> rows;
    return rows;
}

template <class M>
void AddRow(M member) {
    auto& rows = Rows<M>();
    // A second row for the same panel overwrites the first in place, so earlier pointers to it
    // then read the new content.
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const M& m) { return m.panel == member.panel; });
    if (it != rows.end()) *it = std::move(member);
    else rows.push_back(std::move(member));
}

template <class M>
const M* Find(const std::string& panel) {
    const auto& rows = Rows<M>();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const M& m) { return m.panel == panel; });
    return it != rows.end() ? &*it : nullptr;
}

template <class M>
const M* Row(const std::string& panel) {
    if (const M* row = Find<M>(panel)) return row;
    engine::Log::Error("PuzzleMembers: no puzzle registered the panel ", panel);
    return nullptr;
}

}  // namespace

void PuzzleMembers::Add(PuzzleLifeMember member) { AddRow(std::move(member)); }
void PuzzleMembers::Add(PuzzleFinishMember member) { AddRow(std::move(member)); }
void PuzzleMembers::Add(PuzzlePackMember member) { AddRow(std::move(member)); }
void PuzzleMembers::Add(PuzzleLifeExit exit) { AddRow(std::move(exit)); }

const PuzzleLifeMember* PuzzleMembers::Life(const std::string& panel) { return Row<PuzzleLifeMember>(panel); }
const PuzzleFinishMember* PuzzleMembers::Finish(const std::string& panel) { return Row<PuzzleFinishMember>(panel); }
const PuzzlePackMember* PuzzleMembers::Pack(const std::string& panel) { return Row<PuzzlePackMember>(panel); }
// Optional, so a puzzle without one is not an error.
const PuzzleLifeExit* PuzzleMembers::LifeExit(const std::string& panel) { return Find<PuzzleLifeExit>(panel); }

}  // namespace game
