#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The comma-separated parameters of one activity-list entry. The server's text is outside
// input: every read checks its piece and names the activity and the field in its log line.
class ActivityParams {
public:
    ActivityParams(int activity, std::string_view text);

    int Count() const { return static_cast<int>(pieces_.size()); }
    bool Has(int at) const { return at >= 0 && at < Count(); }
    // The piece at `at`, or the empty text when there is none.
    const std::string& Piece(int at) const;
    // A position without a default: empty (and a log line) when missing or not a whole number.
    std::optional<int> Required(int at, std::string_view field) const;
    // A position with a default: the default when missing; a present piece that is not a whole
    // number also takes the default, with a log line.
    int Defaulted(int at, int fallback, std::string_view field) const;
    // A text piece that must be present and not empty.
    std::optional<std::string> RequiredText(int at, std::string_view field) const;
    int activity() const { return activity_; }


private:
    int activity_;
    std::vector<std::string> pieces_;
};

}  // namespace game
