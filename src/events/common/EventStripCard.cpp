#include "events/common/EventStripCard.h"

#include "engine/Text.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kRowGap = 12;

}  // namespace

void EventStripCard::WriteTime(engine::Text* text, int activity) {
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(activity) : nullptr;
    NodeLookup::Write(text, "<sprite=0> " + (button ? button->text() : std::string()));
}

void EventStripCard::PlaceAfter(engine::Node& card, const engine::Node& before) {
    const float edge = before.localPosition().x + (1 - before.pivot().x) * before.size().x;
    engine::Vec3 at = card.localPosition();
    at.x = edge + kRowGap + card.pivot().x * card.size().x;
    card.SetLocalPosition(at);
}

}  // namespace game
