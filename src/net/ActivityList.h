#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ActivityInfo.h"

namespace game {

// The server's activity list as records, with the app-version rule applied.
class ActivityList {
public:
    // Every entry of `list` in order, or nothing when one cannot be read whole: an entry that is
    // not an object, a field of the wrong type or range, or an `android_version` that is not
    // "."-separated integers. An entry that needs a newer app than `appVersion` ends at `now` - 20.
    static std::optional<std::vector<ActivityInfo>> Read(const nlohmann::json& list, const std::string& appVersion,
                                                         int now);

    // "."-separated decimal integers.
    static bool IsVersionText(std::string_view text);
};

}  // namespace game
