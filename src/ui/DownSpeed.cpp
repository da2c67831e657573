/*
 * Formats the growth between two successive byte counts: 1024 then 4096 gives 3 kilobytes. A zero
 * or falling count gives the fixed zero text, and the new count is stored in either case.
 */
#include "ui/DownSpeed.h"

#include <cstdint>

#include "core/ValueText.h"

namespace game {
namespace {

constexpr size_t kMaxDigits = 4;

std::string Cut(float value) { return ValueText::Of(value).substr(0, kMaxDigits); }

}  // namespace

std::string DownSpeed::Next(int bytesCount) {
    const int previous = stored_;
    stored_ = bytesCount;
    if (bytesCount == 0 || bytesCount < previous) return "0kb/s";
    const int64_t difference = static_cast<int64_t>(bytesCount) - previous;
    return Format(static_cast<float>(difference) / 1024.0f);
}

std::string DownSpeed::Format(float kilobytes) {
    if (kilobytes >= 1024.0f) return Cut(kilobytes / 1024.0f) + "/mb";
    return Cut(kilobytes) + "/kb";
}

}  // namespace game
