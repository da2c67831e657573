#pragma once

#include <memory>

namespace game {

// A saved sub-record, made fresh when a stored "null" left it empty, so callers can write to it.
template <class T>
T& RecordOf(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
    return *record;
}

}  // namespace game
