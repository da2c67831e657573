#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/TimetableItem.h"

namespace game {

// Countdowns in whole seconds, advanced once per frame with the scaled frame time.
class TimetableMgr : public Singleton<TimetableMgr> {
public:
    static constexpr float ONE_SECOND = 1.0f;

    // With `replace`, the owner's other countdowns go first. perAct hears the whole span at once.
    std::shared_ptr<TimetableItem> Add(engine::Behaviour* owner, double timeSpan, TimetableItem::PerAction perAct,
                                       TimetableItem::CompleteAction completeAct, bool replace);
    void Remove(const engine::Behaviour* owner);
    void Remove(const std::shared_ptr<TimetableItem>& item);
    // Takes the seconds off every countdown, from the last to the first.
    void SkipTime(float seconds);

    const std::vector<std::shared_ptr<TimetableItem>>& items() const { return items_; }

    void Update() override;

private:
    bool Contains(const std::shared_ptr<TimetableItem>& item) const;

    std::vector<std::shared_ptr<TimetableItem>> items_;
};

}  // namespace game
