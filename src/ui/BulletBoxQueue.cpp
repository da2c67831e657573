#include "ui/BulletBoxQueue.h"

namespace game {

bool BulletBoxQueue::Insert(const std::string& name, Callback call) {
    if (Contains(name)) return false;
    Entry entry{name, std::move(call)};
    if (freed_.empty()) {
        slots_.emplace_back(std::move(entry));
    } else {
        slots_[freed_.back()].emplace(std::move(entry));
        freed_.pop_back();
    }
    ++count_;
    return true;
}

bool BulletBoxQueue::Remove(const std::string& name) {
    const auto slot = SlotOf(name);
    if (!slot) return false;
    slots_[*slot].reset();
    freed_.push_back(*slot);
    --count_;
    return true;
}

bool BulletBoxQueue::Contains(const std::string& name) const { return SlotOf(name).has_value(); }

const BulletBoxQueue::Callback* BulletBoxQueue::FirstCallback() const {
    for (const auto& slot : slots_)
        if (slot) return &slot->call;
    return nullptr;
}

std::vector<std::string> BulletBoxQueue::Names() const {
    std::vector<std::string> names;
    for (const auto& slot : slots_)
        if (slot) names.push_back(slot->name);
    return names;
}

void BulletBoxQueue::Clear() {
    slots_.clear();
    freed_.clear();
    count_ = 0;
}

std::optional<size_t> BulletBoxQueue::SlotOf(const std::string& name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] && slots_[i]->name == name) return i;
    return std::nullopt;
}

}  // namespace game
