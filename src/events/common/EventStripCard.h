#pragma once

#include <string>

#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/common/PassTaskCards.h"

namespace engine {
class Text;
}

namespace game {

// An event's card on the main board's order strip, beside the chest: made with the first strip
// and kept, its countdown ticking in the board's event window.
class EventStripCard {
public:
    // The card `Card` named `name` on the strip that shows, made from `prefab` when the strip
    // has none yet, set up, and ticking for `activity`; null (logged) without its prefab.
    // `inRow`: in the row of cards after the orders, under them, rather than at its own place.
    // `ticks`: the board ticks it for `activity`; a card beside the event's own is ticked by that.
    template <class Card>
    static Card* Make(const char* name, int activity, bool inRow = false,
                      const char* prefab = Card::kPrefab, bool ticks = true) {
        TaskMgr* strip = TaskMgr::Find();
        engine::Node* holder = strip && strip->ContentSize ? strip->ContentSize : nullptr;
        if (holder && inRow) {
            PassTaskCards* row = PassTaskCards::EnsureOn(*holder);
            holder = row ? row->node() : nullptr;
        }
        if (!holder) return nullptr;
        engine::Node* made = holder->Find(name);
        if (!made) made = engine::Resources::Instantiate(prefab, holder);
        auto* card = made ? made->GetComponent<Card>() : nullptr;
        if (!card) {
            engine::Log::Error(name, ": no ", prefab, "; the strip shows no card");
            return nullptr;
        }
        made->SetName(name);
        strip->JoinCard(name, *card);
        card->Init();
        if (CheckerboardPanel* board = strip->board(); board && ticks) {
            const engine::Handle<Card> held = card->template handle<Card>();
            board->eventHooks.Widget(activity).update = [held] {
                if (Card* c = held.get()) c->UpdateTime();
            };
        }
        return card;
    }

    // The card's countdown: the top bar's countdown of `activity` after the clock sprite.
    static void WriteTime(engine::Text* text, int activity);
};

}  // namespace game
