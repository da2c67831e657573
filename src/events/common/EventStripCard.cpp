/*
 * Copies the countdown the HUD button already shows, so the card computes no time itself; without
 * a button only the sprite tag is written.
 */
#include "events/common/EventStripCard.h"

#include "engine/Text.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/NodeLookup.h"

namespace game {
void EventStripCard::WriteTime(engine::Text* text, int activity) {
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(activity) : nullptr;
    NodeLookup::Write(text, "<sprite=0> " + (button ? button->text() : std::string()));
}

}  // namespace game
