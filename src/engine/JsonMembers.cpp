#include "engine/JsonStream.h"

#include <string>

namespace engine {
namespace json_detail {

Members::Members(Stream& s, NamesField names, void* record, bool lastWins)
    : s_(s), start_(s.p), names_(names), record_(record), lastWins_(lastWins) {
    ++s_.p;
    if (!lastWins_) return;
    std::string_view key;
    while (Next(key)) {
        pending_.push_back({std::string(key), s_.p});
        SkipMember();
    }
}

bool Members::Fail() {
    s_.broken = true;
    ended_ = true;
    if (Recover(s_, start_)) s_.ctx.Wrong();  // what was read of the object stands
    return false;
}

bool Members::Next(std::string_view& key) {
    if (ended_ || s_.broken) return false;
    s_.Space();
    const char c = s_.Peek();
    if (c == '}') {
        ++s_.p;
        ended_ = true;
        return false;
    }
    if (!first_) {
        if (c != ',') return Fail();
        ++s_.p;
        s_.Space();
    }
    first_ = false;
    if (s_.Peek() != '"') return Fail();
    bool escaped = false;
    const Scan scan = ScanString(s_, key, escaped);
    if (scan == Scan::Broken) return Fail();
    if (scan == Scan::Bad) {
        key = {};  // matches no field; what it named is lost
        s_.ctx.Wrong();
    } else if (escaped) {
        Unescape(key, scratch_);
        key = scratch_;
    }
    s_.Space();
    if (s_.Peek() != ':') return Fail();
    ++s_.p;
    s_.Space();
    return true;
}

bool Members::Search(std::string_view key) {
    if (lastWins_) {
        for (size_t k = pending_.size(); k-- > 0;) {
            if (pending_[k].key != key) continue;
            resume_ = s_.p;
            s_.p = pending_[k].value;
            return true;
        }
        return false;
    }
    for (size_t k = 0; k < pending_.size(); ++k) {
        if (pending_[k].key != key) continue;
        resume_ = s_.p;
        s_.p = pending_[k].value;
        pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(k));
        return true;
    }
    std::string_view next;
    while (Next(next)) {
        if (next == key) return true;
        pending_.push_back({std::string(next), s_.p});
        SkipMember();
    }
    return false;
}

// What is skipped is not read, so a malformed value here is not counted; a field that is
// read from it later counts it then.
void Members::SkipMember() {
    const char* start = s_.p;
    if (!SkipValue(s_)) Recover(s_, start);
}

// Left over at the end: unknown keys, and a second value of a key that was read. Only a
// record's reader names its fields, and then only what is left over is looked up.
void Members::Finish() {
    if (lastWins_) return;
    std::string_view key;
    while (Next(key)) {
        if (names_ && !repeated_ && names_(record_, key)) repeated_ = true;
        SkipMember();
    }
    if (!names_ || repeated_ || s_.broken) return;
    for (const Pending& p : pending_) {
        if (!names_(record_, p.key)) continue;
        repeated_ = true;
        return;
    }
}

}  // namespace json_detail
}  // namespace engine
