#include "net/ActivityList.h"

#include "core/UtilTools.h"
#include "engine/Log.h"
#include "net/ServerAnswer.h"

namespace game {

std::optional<std::vector<ActivityInfo>> ActivityList::Read(const nlohmann::json& list, const std::string& appVersion,
                                                            int now) {
    std::vector<ActivityInfo> infos;
    infos.reserve(list.size());
    for (const nlohmann::json& element : list) {
        // A field read as zero would switch an event on at the wrong time: the list fails instead.
        auto info = ServerAnswer::ExactRecord<ActivityInfo>(element);
        if (!info || (!info->android_version.empty() && !IsVersionText(info->android_version))) {
            engine::Log::Warning("NetworkMgr: activity entry ", infos.size(), " cannot be read; the list is dropped");
            return std::nullopt;
        }
        if (!info->android_version.empty() && !UtilTools::CompareVersion(appVersion, info->android_version))
            info->end_time = now - 20;
        infos.push_back(std::move(*info));
    }
    return infos;
}

bool ActivityList::IsVersionText(std::string_view text) {
    bool digit = false;
    for (const char c : text) {
        if (c == '.') {
            if (!digit) return false;
            digit = false;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

}  // namespace game
