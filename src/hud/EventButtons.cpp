/*
 * Turns the event table's rows into layout names and paths, and into a parts table that fills a
 * button slot and a text slot by activity number. The part steps write those slots when they are
 * handed a node, and Button and Text only read them, so both give null until then. Names are built
 * from the row's name, which therefore has to match the layout.
 */
#include "hud/EventButtons.h"

#include <vector>

#include "engine/Text.h"
#include "hud/EventRules.h"

namespace game {
namespace {

// The event buttons stand in the left zone's scrolling lane; a few older ones keep their places.
constexpr const char* kZone = "Left/EventLane/Events/";

int Index(int activity) { return activity - EventRules::kFirst; }

}  // namespace

std::string EventButtons::ButtonName(int activity) {
    const EventRow* row = EventRules::Find(activity);
    if (!row || row->start == StartKind::Store) return {};
    return std::string(row->name) + "Btn";
}

std::string EventButtons::ButtonPath(int activity) {
    const std::string name = ButtonName(activity);
    if (name.empty()) return name;
    // A non-empty name means the row exists, so Find is not checked again. The Challenge row
    // stands in the left column and gives "Left/ChallengeBtn"; the Dress row gives
    // "Left/EventLane/Events/DressBtn".
    return (EventRules::Find(activity)->leftColumn ? std::string("Left/") : std::string(kZone)) + name;
}

std::string EventButtons::TextName(int activity) {
    const EventRow* row = EventRules::Find(activity);
    if (!row || row->start == StartKind::Store || row->updatesItself) return {};
    return std::string(row->name) + (row->shortText ? "Text" : "BtnText");
}

const PartTable<EventButtons>& EventButtons::Parts() {
    // Built once, at the first call: a row added after that gets no part and its slots stay null.
    static const PartTable<EventButtons> table = [] {
        std::vector<Part<EventButtons>> parts;
        for (const EventRow& row : EventRules::Rows()) {
            const std::string path = ButtonPath(row.activity), text = TextName(row.activity);
            if (path.empty()) continue;
            const int i = Index(row.activity);
            // The step keeps the slot number, not the row, whose storage can move when the table
            // grows.
            parts.push_back({path, PartKind::Node, [i](EventButtons& o, engine::Node* n) {
                                 o.buttons_[i] = n;
                                 return n != nullptr;
                             }});
            if (text.empty()) continue;
            parts.push_back({path + "/" + text, PartKind::Text, [i](EventButtons& o, engine::Node* n) {
                                 o.texts_[i] = n ? n->GetComponent<engine::Text>() : nullptr;
                                 return o.texts_[i] != nullptr;
                             }});
        }
        parts.push_back(ComponentPart<engine::Text>(std::string(kZone) + "SailboatBtn/SailboatRankText", &EventButtons::SailboatRankText,
                                                    PartKind::Text));
        parts.push_back(NodePart(std::string(kZone) + "FruitPickBtn", &EventButtons::FruitPickBtn));
        parts.push_back(ComponentPart<engine::Text>(std::string(kZone) + "FruitPickBtn/FruitPickText", &EventButtons::FruitPickText,
                                                    PartKind::Text));
        return PartTable<EventButtons>("Interface", std::move(parts));
    }();
    return table;
}

engine::Node* EventButtons::Button(int activity) const {
    // The row check comes first so that a number without a row never becomes an array index.
    return EventRules::Find(activity) ? buttons_[Index(activity)] : nullptr;
}

engine::Text* EventButtons::Text(int activity) const {
    return EventRules::Find(activity) ? texts_[Index(activity)] : nullptr;
}

bool EventButtons::IsShown(int activity) const { return NodeLookup::IsShown(Button(activity)); }

}  // namespace game
