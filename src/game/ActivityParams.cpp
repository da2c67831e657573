#include "game/ActivityParams.h"

#include "core/EventCode.h"


#include "engine/Log.h"

namespace game {

ActivityParams::ActivityParams(int activity, std::string_view text) : activity_(activity) {
    // Empty pieces count as pieces and nothing is trimmed, as the server writes them.
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        pieces_.emplace_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
}

const std::string& ActivityParams::Piece(int at) const {
    static const std::string none;
    return Has(at) ? pieces_[static_cast<size_t>(at)] : none;
}

std::optional<int> ActivityParams::Required(int at, std::string_view field) const {
    const auto value = Has(at) ? EventCode::WholeNumber(Piece(at)) : std::nullopt;
    if (!value)
        engine::Log::Warning("Activity ", activity_, ": ", field, " (piece ", at, ") is ",
                             Has(at) ? "not a whole number" : "missing", "; the entry is skipped");
    return value;
}

int ActivityParams::Defaulted(int at, int fallback, std::string_view field) const {
    if (!Has(at)) return fallback;
    const auto value = EventCode::WholeNumber(Piece(at));
    if (!value)
        engine::Log::Warning("Activity ", activity_, ": ", field, " (piece ", at, ") is not a whole number; it takes ",
                             fallback);
    return value.value_or(fallback);
}

std::optional<std::string> ActivityParams::RequiredText(int at, std::string_view field) const {
    if (Has(at) && !Piece(at).empty()) return Piece(at);
    engine::Log::Warning("Activity ", activity_, ": ", field, " (piece ", at, ") is missing; the entry is skipped");
    return std::nullopt;
}


}  // namespace game
