#include "events/draw/DrawTaskItem.h"

#include "board/CheckerboardPanel.h"
#include "core/data/DrawData.h"
#include "engine/WorldFind.h"
#include "events/draw/DrawEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

DrawTaskItem* DrawTaskItem::Find() { return engine::FindInWorld<DrawTaskItem>(); }

void DrawTaskItem::Awake() {
    EventCountCard::Awake();
    CheckerboardPanel* board = node()->GetComponentInParent<CheckerboardPanel>();
    if (!board) board = CheckerboardPanel::Find();
    if (!board) return;
    BoardEventWidget& widget = board->eventHooks.Widget(DrawRules::kActivity);
    const engine::Handle<DrawTaskItem> held = handle<DrawTaskItem>();
    widget.iconPosition = [held] {
        const DrawTaskItem* card = held.get();
        return card ? card->GetIconPosition() : engine::Vec3{};
    };
    widget.iconAnimation = [held] {
        if (DrawTaskItem* card = held.get()) card->IconAnimation();
    };
}

const EventCountRow& DrawTaskItem::Row() const {
    static const EventCountRow row{.owner = DrawEvent::kCard,
                                   .activity = DrawRules::kActivity,
                                   .count = [] { return DrawEvent::Data().Count; },
                                   .open = [](CanvasMgr& mgr) { mgr.ShowDrawPanel(); }};
    return row;
}

}  // namespace game
