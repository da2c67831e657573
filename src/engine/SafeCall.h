#pragma once

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace engine {

// Runs one callback of the frame; a fault is logged and the frame goes on.
template <class F>
void SafeCall(const char* what, F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        Log::Error(what, ": ", e.what());
    } catch (...) {
        Log::Error(what, ": unknown exception");
    }
}

}  // namespace engine
