#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/ActivityInfo.h"

namespace game {

// The server's activity list as records, with the app-version rule applied.
class ActivityList {
public:
    // Every entry of `list` that can be read whole, in order. An entry that is not an object, has
    // a field of the wrong type or range, an `android_version` that is not "."-separated integers
    // or an end before its start is skipped with a log line naming it; the others stand. An
    // entry that needs a newer app than `appVersion` ends at `now` - 20.
    static std::vector<ActivityInfo> Read(const nlohmann::json& list, const std::string& appVersion, int now);

    // "."-separated decimal integers.
    static bool IsVersionText(std::string_view text);
};

}  // namespace game
