/*
 * Turns a server's ranking list into rows that a screen can show, and reads the player's own place
 * beside it. Read keeps each entry that is an object, even with faulty fields, until the row cap
 * is met. It counts what went wrong and puts it all in a single warning at the end.
 */
#include "net/RankingAnswer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"

namespace game {
namespace {

// A row names its player by these; without them the row shows nobody.
constexpr std::string_view kNeeded[] = {"userid", "nickname"};

}  // namespace

RankingAnswer::Rows RankingAnswer::Read(const ServerAnswer::Tree& list, std::string_view what) {
    Rows out;
    int read = 0, notObjects = 0, wrongValues = 0, missing = 0;
    std::string firstWrong, firstMissing;
    for (const ServerAnswer::Tree& element : list) {
        if (static_cast<int>(out.rows.size()) == kMostRows) break;
        const std::string at = "[" + std::to_string(read++) + "]";
        WorldRankUser row;
        const engine::TreeRead values = engine::Json::ReadTree(element, row);
        if (!values.shaped) {
            ++notObjects;
            continue;
        }
        // The post-increment lets only the first bad row set the sample, so a later one adds to
        // the count but leaves the text alone.
        if (values.rejected > 0 && wrongValues++ == 0) firstWrong = at + "." + values.firstRejected;
        const auto absent = std::ranges::find_if(kNeeded, [&element](std::string_view key) { return !element.contains(key); });
        if (absent != std::end(kNeeded) && missing++ == 0) firstMissing = at + "." + std::string(*absent);
        out.rows.push_back(std::move(row));
    }
    // Entries after the stop are counted but not looked at: 160 good entries give read 153,
    // dropped 7 and listed 160. The upper bound leaves room for kMostRows, so the sum below fits
    // an int.
    const int dropped = static_cast<int>(std::min<size_t>(list.size() - static_cast<size_t>(read), INT32_MAX - kMostRows));
    out.listed = static_cast<int>(out.rows.size()) + dropped;
    if (notObjects + wrongValues + missing + dropped == 0) return out;
    std::string fault;
    const auto add = [&fault](int count, const std::string& text) {
        if (count == 0) return;
        if (!fault.empty()) fault += "; ";
        fault += std::to_string(count) + " " + text;
    };
    add(notObjects, "entries not objects, skipped");
    add(wrongValues, "rows with values of the wrong type or null, kept with those at their defaults (first " + firstWrong + ")");
    add(missing, "rows without a player's id or name, kept (first " + firstMissing + ")");
    add(dropped, "rows past the " + std::to_string(kMostRows) + " a screen shows, dropped");
    engine::Log::Warning("NetworkMgr: ", what, ": ", fault);
    return out;
}

std::optional<int> RankingAnswer::OwnPlace(const ServerAnswer::Tree& data, std::string_view key, std::string_view what) {
    const auto place = ServerAnswer::Int(data, key);
    // An absent key is no fault and stays silent; only one that is present but unreadable is
    // logged.
    if (!place && data.contains(key))
        engine::Log::Warning("NetworkMgr: ", what, ": ", key, " is not a whole number; it is not taken");
    return place;
}

}  // namespace game
