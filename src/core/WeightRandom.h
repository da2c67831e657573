#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/RandomObject.h"

namespace game {

// Draws several distinct entries by weight, without repetition.
class WeightRandom {
public:
    // Four bytes from the system's cryptographic source as a signed integer.
    static int GetRandomSeed();

    // Null for a null list; the list itself when count <= 0 or count >= its size. Otherwise a
    // new list of up to `count` entries of positive weight, heavier entries likelier first.
    // When fewer than `count` entries have a positive weight, all of them are returned, so an
    // entry of weight 0 is never drawn and no entry comes twice.
    template <class T>
        requires std::derived_from<T, RandomObject>
    static std::shared_ptr<std::vector<T>> GetRandomList(const std::shared_ptr<std::vector<T>>& list, int count) {
        if (!list) return nullptr;
        if (count <= 0 || static_cast<size_t>(count) >= list->size()) return list;
        std::vector<int> weights;
        weights.reserve(list->size());
        for (const T& entry : *list) weights.push_back(entry.Weight);
        auto picked = std::make_shared<std::vector<T>>();
        for (const size_t index : DrawOrder(weights, static_cast<size_t>(count))) picked->push_back((*list)[index]);
        return picked;
    }

private:
    // Indexes of the first `count` entries of positive weight in the weighted order.
    static std::vector<size_t> DrawOrder(const std::vector<int>& weights, size_t count);
};

}  // namespace game
