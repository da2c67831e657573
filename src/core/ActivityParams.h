#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The comma-separated parameters of one activity-list entry. The server's text is outside
// input: every read checks its piece and names the entry and the field in its log line.
class ActivityParams {
public:
    // Why a whole number cannot serve its field, or null when it can.
    using Rule = std::function<const char*(int value)>;

    // `entryId` is the server's row id of the entry, for the log lines.
    ActivityParams(int activity, std::string_view text, int entryId = 0);

    int Count() const { return static_cast<int>(pieces_.size()); }
    bool Has(int at) const { return at >= 0 && at < Count(); }
    // The piece at `at`, or the empty text when there is none.
    const std::string& Piece(int at) const;
    // A position without a default: empty (and a log line) when missing, not a whole number or
    // refused by `rule`.
    std::optional<int> Required(int at, std::string_view field, const Rule& rule = {}) const;
    // A position with a default: the default (and a log line) when missing, not a whole number
    // or refused by `rule`.
    int Defaulted(int at, int fallback, std::string_view field, const Rule& rule = {}) const;
    // The event code: present, and made only of what codes are made of (digits and "_", at
    // most kCodeLength of them), since it is saved and compared as the edition's name.
    std::optional<std::string> Code(int at) const;
    // Logs an entry that holds more pieces than its event reads: a piece too many shifts the
    // rest, so what was read may not be what the server meant.
    void ExpectWidth(int width) const;
    // The piece as a log line quotes it: a long one is cut.
    std::string Quoted(int at) const;
    int activity() const { return activity_; }
    // "Activity 1030 (id 7)": how the log lines name the entry.
    std::string Name() const;

    static constexpr size_t kCodeLength = 32;

private:
    // The whole number at `at`, or why there is none.
    std::optional<int> Read(int at, const Rule& rule, const char*& fault) const;

    int activity_;
    int entryId_;
    std::vector<std::string> pieces_;
};

}  // namespace game
