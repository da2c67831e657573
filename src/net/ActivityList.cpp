#include "net/ActivityList.h"

#include <optional>
#include <string>

#include "core/UtilTools.h"
#include "engine/Log.h"
#include "net/ServerAnswer.h"

namespace game {

namespace {

// What names an entry in a log line: its place, and its number and row id when they read.
std::string EntryName(const nlohmann::json& element, size_t index) {
    std::string name = "entry " + std::to_string(index);
    if (!element.is_object()) return name;
    for (const char* key : {"activity_number", "id"})
        if (const auto value = ServerAnswer::Text(element, key)) name += std::string(" ") + key + " " + *value;
    return name;
}

// Why an entry cannot stand, or nothing when it can; a field read as zero would switch an
// event on at the wrong time, so a wrong-typed field costs the entry.
const char* Fault(const nlohmann::json& element, std::optional<ActivityInfo>& info) {
    info = ServerAnswer::ExactRecord<ActivityInfo>(element);
    if (!info) return element.is_object() ? "has a field of the wrong type or range" : "is not an object";
    if (!info->android_version.empty() && !ActivityList::IsVersionText(info->android_version))
        return "has an android_version that is not a version";
    if (info->end_time < info->start_time) return "ends before it starts";
    return nullptr;
}

}  // namespace

std::vector<ActivityInfo> ActivityList::Read(const nlohmann::json& list, const std::string& appVersion, int now) {
    std::vector<ActivityInfo> infos;
    infos.reserve(list.size());
    size_t index = 0;
    for (const nlohmann::json& element : list) {
        std::optional<ActivityInfo> info;
        if (const char* fault = Fault(element, info)) {
            engine::Log::Warning("NetworkMgr: activity ", EntryName(element, index++), " ", fault, "; skipped");
            continue;
        }
        ++index;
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
