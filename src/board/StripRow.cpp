#include "board/StripRow.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Node.h"

namespace game {
namespace {

constexpr std::string_view kSpecial = "SpecityContent";
constexpr std::string_view kOrders = "Content";

// The buttons left of the orders, paired in turn: the strip's own, then those the events add.
std::vector<std::string>& Paired() {
    static std::vector<std::string> names{"MissionBtn", "SpecialBtn", "Chest"};
    return names;
}

// The events' cards between those buttons and the orders, each in a column of its own.
std::vector<std::string>& Cards() {
    static std::vector<std::string> names;
    return names;
}

void AddOnce(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

bool Shown(const engine::Node* n) { return n && n->activeSelf() && n->size().x > 0; }

bool BeforeTheOrders(std::string_view name) {
    const auto named = [name](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    return name == kSpecial || name == kOrders || named(Paired()) || named(Cards());
}

// Where each part goes, set once the band has its width: a part anchored to the band's middle
// would otherwise move with the resize.
using Places = std::vector<std::pair<engine::Node*, engine::Vec2>>;

// `n` with its left edge at `left` and its centre at height `y`.
void Place(Places& places, engine::Node& n, float left, float y) {
    places.push_back({&n, {left + n.pivot().x * n.size().x, y + (n.pivot().y - 0.5f) * n.size().y}});
}

// The buttons left of the orders; returns where the next part may start.
float LayOutButtons(engine::Node& band, Places& places) {
    const float row = band.size().y / 4;
    float x = StripRow::kGap;
    std::vector<engine::Node*> shown;
    for (const std::string& name : Paired())
        if (engine::Node* n = band.Find(name); Shown(n)) shown.push_back(n);
    for (size_t i = 0; i < shown.size(); i += 2) {
        const bool pair = i + 1 < shown.size();
        const float width = std::max(shown[i]->size().x, pair ? shown[i + 1]->size().x : 0.0f);
        Place(places, *shown[i], x + (width - shown[i]->size().x) / 2, pair ? row : 0);
        if (pair) Place(places, *shown[i + 1], x + (width - shown[i + 1]->size().x) / 2, -row);
        x += width + StripRow::kGap;
    }
    for (const std::string& name : Cards())
        if (engine::Node* card = band.Find(name); Shown(card)) {
            Place(places, *card, x, 0);
            x += card->size().x + StripRow::kGap;
        }
    return x;
}

}  // namespace

void StripRow::AddButton(std::string name) { AddOnce(Paired(), std::move(name)); }

void StripRow::AddCard(std::string name) { AddOnce(Cards(), std::move(name)); }

void StripRow::LayOut(engine::Node& band, float least_width, float reserved, float empty_width) {
    engine::Node* content = band.Find(std::string(kOrders));
    if (!content) return;
    Places places;
    float x = LayOutButtons(band, places);
    // With no order the board's empty-orders plate stands centred on the cards' container.
    const float room = content->size().x > 0 ? 0 : empty_width / 2;
    Place(places, *content, x + room, 0);
    float end = places.back().second.x + content->size().x;
    x += room + content->size().x + room;
    // The running special order's card follows the orders, level with them. The piggy bank and
    // the challenge stand past the end of the container they follow: that card's when it shows.
    engine::Node* special = band.Find(std::string(kSpecial));
    if (Shown(special) && special->childCount() > 0) {
        const engine::Node& card = *special->GetChild(0);
        const engine::Vec3 at = card.localPosition();
        const float left = x - at.x + card.pivot().x * card.size().x;
        places.push_back({special, {left, -at.y}});
        x += card.size().x;
        end = left + special->size().x;
    }
    x = std::max(x, end + reserved) + kGap;
    for (const auto& child : band.children()) {
        engine::Node& widget = *child;
        if (!Shown(&widget) || BeforeTheOrders(widget.name())) continue;
        places.push_back({&widget, {x + widget.pivot().x * widget.size().x, 0}});
        x += widget.size().x + kGap;
    }
    const engine::Vec2 size = band.sizeDelta();
    const float width = std::max(least_width, x);
    if (size.x != width) band.SetSizeDelta({width, size.y});
    for (const auto& [n, at] : places) {
        const engine::Vec3 was = n->localPosition();
        if (was.x != at.x || was.y != at.y) n->SetLocalPosition({at.x, at.y, was.z});
    }
}

}  // namespace game
