/*
 * Fills reward nodes for the special order panels and pays rewards out. Fill pairs nodes and
 * rewards by position and leaves each node to FillOne, which sets icon, text, tip and click. Pay
 * picks the route by the reward's type, crediting through the callbacks held in UtilTools.
 * IconSprite and IconPosition read from a filled node the sprite and start point that a flight
 * needs.
 */
#include "board/SpecialRewards.h"

#include "core/ExtendTools.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kChestFlightSeconds = 0.3f;

engine::Image* ImageAt(engine::Node& node, const char* path) {
    engine::Node* child = node.Find(path);
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

void FillOne(engine::Node& node, const CommodityItem& info, std::function<void()> onPiece) {
    node.SetActive(true);
    if (engine::Image* icon = ImageAt(node, "icon")) {
        UtilTools::getInstance().SetSprite(icon, info);
        // The fit follows the sprite, since it is the new picture that has to be sized into the
        // 128 box.
        UtilTools::SetAdaptIconSize(icon, {SpecialRewards::kIconFit, SpecialRewards::kIconFit});
    }
    engine::Node* text = node.Find("text");
    UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, info, "");
    const bool piece = info.Type == CommodityType::Piece;
    NodeLookup::Show(node.Find("tip"), piece);
    // Nodes are filled again for other rewards, so the old listener goes first; otherwise one
    // click would also report the earlier reward.
    ExtendTools::RemoveAllListener(&node);
    // A reward that is no piece gets an empty callback: the button is still needed, to be switched
    // off below.
    engine::Button* button = ExtendTools::AddListener(&node, piece ? std::move(onPiece) : std::function<void()>());
    if (button) button->SetInteractable(piece);
}

}  // namespace

void SpecialRewards::Fill(const std::vector<engine::Node*>& nodes, const std::vector<CommodityItem>& list,
                          const std::function<void(int index)>& onPiece) {
    // With three nodes and two rewards, nodes 0 and 1 are filled and node 2 is hidden. Rewards
    // beyond the last node are not shown.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        if (i >= list.size()) {
            nodes[i]->SetActive(false);
            continue;
        }
        const int index = static_cast<int>(i);
        // Captures copies of the callback and the index, because the click comes long after this
        // loop and the caller's function may be gone by then.
        FillOne(*nodes[i], list[i], [onPiece, index] {
            if (onPiece) onPiece(index);
        });
    }
}

bool SpecialRewards::Pay(const CommodityItem& reward, engine::Vec3 from, bool withRace, const std::string& sprite) {
    UtilTools& tools = UtilTools::getInstance();
    const RewardRoutes& routes = tools.rewardRoutes;
    const int count = reward.Count;
    std::function<void()> credit;
    int flight = 0;
    switch (reward.Type) {
        case CommodityType::Energy:
            flight = static_cast<int>(PieceType::Energy);
            credit = [f = routes.ChangeEnergy, count] { if (f) f(count, true, true); };
            break;
        case CommodityType::Diamond:
            flight = static_cast<int>(PieceType::Gem);
            credit = [f = routes.ChangeDiamond, count] { if (f) f(count, true); };
            break;
        case CommodityType::Gold:
            flight = static_cast<int>(PieceType::Coin);
            // The race feed is left empty unless asked for, and it gets the count before the gold
            // itself changes.
            credit = [f = routes.ChangeGold, race = withRace ? tools.eventFeeds.rewardGold : nullptr, count] {
                if (race) race(count);
                if (f) f(count, true, false, false, true);
            };
            break;
        case CommodityType::Piece: {
            // The piece is added at once and its flight is mere show, so a missing route loses
            // nothing. Without a target position the flight ends at the origin.
            tools.AddChest(reward.ItemId);
            const engine::Vec3 to = routes.BackTargetPosition ? routes.BackTargetPosition() : engine::Vec3{};
            if (routes.ItemBezier)
                routes.ItemBezier(from, to, sprite, 1, kChestFlightSeconds, false, 0);
            return true;
        }
        default: return false;
    }
    // The credit goes along with the flight and is not run here as well, which would pay twice.
    // Without a flight route it runs at once, so the reward is still paid.
    if (routes.IconBezier) routes.IconBezier(from, flight, count, credit);
    else credit();
    return true;
}

std::string SpecialRewards::IconSprite(const engine::Node* node) {
    const engine::Node* icon = node ? node->Find("icon") : nullptr;
    const auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : std::string();
}

engine::Vec3 SpecialRewards::IconPosition(const CanvasMgr* mgr, const engine::Node* node) {
    const engine::Node* icon = node ? node->Find("icon") : nullptr;
    // Falls back from the icon to the node itself, and to the zero point when there is no node.
    // Without a manager the position is not converted to the reward layer.
    if (!icon) icon = node;
    if (!icon) return {};
    return mgr ? mgr->PrefabSpacePosition(icon) : icon->position();
}

}  // namespace game
