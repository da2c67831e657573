#pragma once

#include <string>
#include <utility>

#include "core/ValueText.h"

namespace game {

// A key with its value; the timer keeps its pending calls as these.
template <class K, class V>
struct KVPair {
    K Key;
    V Value;

    KVPair(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string ToString() const { return "{" + ValueText::Of(Key) + ":" + ValueText::Of(Value) + "}"; }
};

}  // namespace game
