/*
 * Splits an activity entry's text at its commas once, then serves the pieces by position, counted
 * from 0. Required, Defaulted and Code turn a bad piece into an empty result or a fallback plus a
 * log line, not an exception of their own. The two number readers share Read, which also gives the
 * reason that goes into the log.
 */
#include "core/ActivityParams.h"

#include <algorithm>

#include "core/EventCode.h"
#include "engine/Log.h"

namespace game {

ActivityParams::ActivityParams(int activity, std::string_view text, int entryId)
    : activity_(activity), entryId_(entryId) {
    // Empty pieces count as pieces and nothing is trimmed, as the server writes them.
    size_t from = 0;
    // "5,,7" gives three pieces, the middle one empty. Empty text gives one empty piece, so the
    // count is at least 1.
    for (;;) {
        const size_t comma = text.find(',', from);
        pieces_.emplace_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
}

std::string ActivityParams::Name() const {
    return "Activity " + std::to_string(activity_) + " (id " + std::to_string(entryId_) + ")";
}

const std::string& ActivityParams::Piece(int at) const {
    // Static, so the returned reference stays valid when there is no such piece.
    static const std::string none;
    return Has(at) ? pieces_[static_cast<size_t>(at)] : none;
}

// Leaves fault null exactly when a value is returned; otherwise it holds the words for the log.
std::optional<int> ActivityParams::Read(int at, const Rule& rule, const char*& fault) const {
    if (!Has(at)) return fault = "missing", std::nullopt;
    const auto value = EventCode::WholeNumber(Piece(at));
    if (!value) return fault = "not a whole number", std::nullopt;
    // The rule sees only whole numbers, and null from it means accepted. No rule accepts them all.
    fault = rule ? rule(*value) : nullptr;
    return fault ? std::nullopt : value;
}

std::optional<int> ActivityParams::Required(int at, std::string_view field, const Rule& rule) const {
    const char* fault = nullptr;
    const auto value = Read(at, rule, fault);
    if (!value)
        engine::Log::Warning(Name(), ": ", field, " (piece ", at, ") ", Quoted(at), " is ", fault,
                             "; the entry is skipped");
    return value;
}

int ActivityParams::Defaulted(int at, int fallback, std::string_view field, const Rule& rule) const {
    const char* fault = nullptr;
    const auto value = Read(at, rule, fault);
    if (value) return *value;
    // A missing piece is the server's way to take the default; anything else is a fault.
    if (!Has(at)) engine::Log::Info(Name(), ": ", field, " (piece ", at, ") is missing; it takes ", fallback);
    else engine::Log::Warning(Name(), ": ", field, " (piece ", at, ") ", Quoted(at), " is ", fault, "; it takes ", fallback);
    // The fallback is returned as given, without passing through the rule.
    return fallback;
}

std::optional<std::string> ActivityParams::Code(int at) const {
    const std::string& code = Piece(at);
    if (!Has(at) || code.empty()) {
        engine::Log::Warning(Name(), ": Code (piece ", at, ") is missing; the entry is skipped");
        return std::nullopt;
    }
    // Only the characters and the length are checked: "1027_2" passes, "1027-2" does not, and 32
    // characters are still allowed.
    const bool codeLetters = std::ranges::all_of(code, [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
    if (code.size() > kCodeLength || !codeLetters) {
        engine::Log::Warning(Name(), ": Code (piece ", at, ") ", Quoted(at), " is not an event code; the entry is skipped");
        return std::nullopt;
    }
    return code;
}

// With a width of 3 and five pieces, the line quotes piece 3, the first one not read. Too few
// pieces are left to the readers to report.
void ActivityParams::ExpectWidth(int width) const {
    if (Count() <= width) return;
    engine::Log::Warning(Name(), ": ", Count(), " pieces where the event reads ", width, "; piece ", width,
                         " on (", Quoted(width), "...) is ignored and the pieces before may be shifted");
}

std::string ActivityParams::Quoted(int at) const {
    constexpr size_t kShown = 40;
    const std::string& piece = Piece(at);
    // Up to 40 bytes are quoted whole; a longer piece shows its first 40 and its full size.
    if (piece.size() <= kShown) return "\"" + piece + "\"";
    return "\"" + piece.substr(0, kShown) + "...\" (" + std::to_string(piece.size()) + " bytes)";
}

}  // namespace game
