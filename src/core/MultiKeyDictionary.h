#pragma once

#include <map>

namespace game {

// A dictionary from a first key to a dictionary from a second key to the value. It is such a
// map, so every map operation works on the outer level.
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    using Inner = std::map<K2, V>;
    using Outer = std::map<K1, Inner>;

    // The inner dictionary of key1, added empty when key1 is absent.
    Inner& operator[](const K1& key1) { return Outer::operator[](key1); }

    // Adds nothing, unlike operator[].
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto outer = this->find(key1);
        return outer != this->end() && outer->second.contains(key2);
    }
};

}  // namespace game
