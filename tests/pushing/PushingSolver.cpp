/*
 * Searches breadth-first over the player's legal pushes on copies of the game, keeping with each
 * state the column that began its path.
 */
#include "pushing/PushingSolver.h"

#include <deque>
#include <set>
#include <string>
#include <utility>

namespace testing_support {
namespace {

using game::PushingGame;
using game::PushingRules;

// Cards 3 face-up and 8 face-down with 5 held give "3u,8d,|5"; the face-up mark is part of the
// state because a push's legality depends on it.
std::string Key(const PushingGame& game) {
    std::string key;
    for (const auto& grid : game.List)
        for (const game::PushCard& card : grid) key += std::to_string(card.Type) + (card.FaceUp ? "u" : "d") + ",";
    return key + "|" + std::to_string(game.Piece.Type);
}

}  // namespace

std::optional<int> WinningPush(const PushingGame& start) {
    std::deque<std::pair<PushingGame, int>> open{{start, -1}};
    std::set<std::string> seen{Key(start)};
    // The queue hands out shorter paths first, so the first win met is a shortest one.
    while (!open.empty()) {
        auto [game, first] = std::move(open.front());
        open.pop_front();
        for (int column = 0; column < game.CountX; ++column) {
            if (!PushingRules::IsLegal(game, column)) continue;
            PushingGame next = game;
            PushingRules::Push(next, PushingRules::kPlayer, column);
            if (PushingRules::ColumnComplete(next, PushingRules::kPlayer, column)) {
                next.Complete[0][static_cast<size_t>(column)] = true;
                // Tested before the turn, so a winning push counts even if the card it brings out
                // is the robot's.
                if (PushingRules::SideComplete(next, PushingRules::kPlayer)) return first < 0 ? column : first;
            }
            if (PushingRules::NextTurn(next, PushingRules::kPlayer) != PushingRules::kPlayer) continue;
            if (seen.insert(Key(next)).second) open.emplace_back(std::move(next), first < 0 ? column : first);
        }
    }
    return std::nullopt;
}

}  // namespace testing_support
