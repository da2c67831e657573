/*
 * Splits an activity entry's parameter text at its commas once, in the constructor, and reads the
 * pieces by position afterwards. Required and Defaulted both go through Read, which tests
 * presence, then number, then rule, and reports the first failure as a short text. They turn that
 * text into a log line and either an empty result or the fallback.
 */
#include "game/ActivityParams.h"

#include "core/EventCode.h"
#include "engine/Log.h"

namespace game {

ActivityParams::ActivityParams(int activity, std::string_view text, int entryId)
    : activity_(activity), entryId_(entryId) {
    // Empty pieces count as pieces and nothing is trimmed, as the server writes them.
    size_t from = 0;
    // "5,,7" gives "5", "" and "7", and "5," gives "5" and "". An empty text still gives one empty
    // piece, so Has(0) holds for it.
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
    // Static, because a reference to it is returned and must stay valid after the call.
    static const std::string none;
    return Has(at) ? pieces_[static_cast<size_t>(at)] : none;
}

std::optional<int> ActivityParams::Read(int at, const Rule& rule, const char*& fault) const {
    if (!Has(at)) return fault = "missing", std::nullopt;
    const auto value = EventCode::WholeNumber(Piece(at));
    if (!value) return fault = "not a whole number", std::nullopt;
    // The rule returns null to accept the value or the reason for refusing it; an empty rule
    // accepts any whole number.
    fault = rule ? rule(*value) : nullptr;
    return fault ? std::nullopt : value;
}

std::optional<int> ActivityParams::Required(int at, std::string_view field, const Rule& rule) const {
    const char* fault = nullptr;
    const auto value = Read(at, rule, fault);
    if (!value)
        engine::Log::Warning(Name(), ": ", field, " (piece ", at, ") \"", Piece(at), "\" is ", fault,
                             "; the entry is skipped");
    return value;
}

int ActivityParams::Defaulted(int at, int fallback, std::string_view field, const Rule& rule) const {
    const char* fault = nullptr;
    const auto value = Read(at, rule, fault);
    if (value) return *value;
    // A missing piece is the server's way to take the default; anything else is a fault.
    if (!Has(at)) engine::Log::Info(Name(), ": ", field, " (piece ", at, ") is missing; it takes ", fallback);
    else engine::Log::Warning(Name(), ": ", field, " (piece ", at, ") \"", Piece(at), "\" is ", fault, "; it takes ", fallback);
    // The fallback is returned as given, without passing through the rule.
    return fallback;
}

std::optional<std::string> ActivityParams::RequiredText(int at, std::string_view field) const {
    if (Has(at) && !Piece(at).empty()) return Piece(at);
    engine::Log::Warning(Name(), ": ", field, " (piece ", at, ") is missing; the entry is skipped");
    return std::nullopt;
}

}  // namespace game
