#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/HttpResult.h"

namespace fuzz {

// The fuzzer's bytes as the body of a successful answer (200), as the game's HTTP layer hands it on.
inline engine::HttpResult OkAnswer(const uint8_t* data, size_t size) {
    engine::HttpResult result;
    result.kind = engine::HttpResult::Kind::Ok;
    result.status = 200;
    result.body.assign(reinterpret_cast<const char*>(data), size);
    return result;
}

}  // namespace fuzz
