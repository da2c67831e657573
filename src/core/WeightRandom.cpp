/*
 * Ranks entries by weight plus a random offset and returns the leading indexes, so sorting once
 * gives a draw without repeats.
 */
#include "core/WeightRandom.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/Random.h"

namespace game {

int WeightRandom::GetRandomSeed() { return static_cast<int32_t>(engine::Random::SecureSeed()); }

std::vector<size_t> WeightRandom::DrawOrder(const std::vector<int>& weights, size_t count) {
    struct Candidate {
        size_t index;
        int64_t key;
    };
    std::vector<Candidate> candidates;
    int64_t maxValue = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        candidates.push_back({i, 0});
        maxValue += int64_t{weights[i]} + 1;
    }
    // With no candidates maxValue stays 0, and the range 0..-1 would be invalid for the
    // distribution.
    if (candidates.empty()) return {};

    std::mt19937 generator(static_cast<uint32_t>(GetRandomSeed()));
    std::uniform_int_distribution<int64_t> draw(0, maxValue - 1);
    // Weights 1 and 3 give maxValue 6 and draws 0..5, so keys span 2..7 and 4..9: the heavier
    // usually leads, the lighter still can.
    for (Candidate& c : candidates) c.key = int64_t{weights[c.index]} + draw(generator) + 1;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key > b.key; });

    std::vector<size_t> order;
    for (size_t i = 0; i < std::min(count, candidates.size()); ++i) order.push_back(candidates[i].index);
    return order;
}

}  // namespace game
