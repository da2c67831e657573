/*
 * Static helpers that look up their singletons on every call, so the results follow the current
 * director, HUD and canvas. The only state kept here is the fallback schedule inside Schedule, and
 * IsActivityIng reads whichever schedule that method returns. Without the HUD, its button, a price
 * row or a cell, the methods yield an empty string or null, or do nothing.
 */
#include "events/monopoly/MonopolyUi.h"

#include "core/Activity.h"
#include "core/UtilTools.h"
#include "core/schedule/MonopolyInfo.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyCells.h"
#include "events/monopoly/MonopolyEvent.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {

std::string MonopolyUi::Text(int row) { return PanelParts::Text(CanvasMgr::getInstance(), row); }

std::string MonopolyUi::Price(int priceId) {
    std::string text = StoreTables::Shipped().PriceText(priceId);
    if (text.empty()) engine::Log::Error("Monopoly: no price row ", priceId, "; the button shows no price");
    return text;
}

// The reference is to live data: a write through it changes the director's schedule, and a write
// to the fallback stays there for later callers.
MonopolyInfo& MonopolyUi::Schedule() {
    static MonopolyInfo fallback;
    GameMgr* director = GameMgr::getInstance();
    return director && director->MonopolyData ? *director->MonopolyData : fallback;
}

bool MonopolyUi::IsActivityIng() {
    const MonopolyInfo& info = Schedule();
    const int now = NetworkMgr::GetTime();
    // Start is inside the window and End is outside: with 100 and 200, times 100 to 199 count as
    // running.
    return info.Start <= now && now < info.End;
}

std::string MonopolyUi::Countdown() {
    const Interface* hud = Interface::getInstance();
    // The countdown is copied from the button's label, so it is only as fresh as that label.
    const engine::Text* button = hud ? hud->eventButtons().Text(Id(Activity::Monopoly)) : nullptr;
    return button ? button->text() : std::string();
}

std::string MonopolyUi::TimeText() { return "<sprite=0> " + Countdown(); }

void MonopolyUi::ShowGood(engine::Node* cell, const CommodityItem& good, float fit) {
    if (!cell) return;
    engine::Node* icon = cell->Find("icon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    UtilTools::getInstance().SetSprite(image, good);
    UtilTools::SetAdaptIconSize(image, {fit, fit});
    engine::Node* count = cell->Find("text");
    UtilTools::SetText(count ? count->GetComponent<engine::Text>() : nullptr, good, "");
}

engine::SkeletonAnimation* MonopolyUi::Skeleton(engine::Node* node, const char* data) {
    if (!node) return nullptr;
    auto* skeleton = node->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = node->AddComponent<engine::SkeletonAnimation>();
    // Data the asset already carries is kept, and a repeated call does not load it again.
    if (!skeleton->data()) skeleton->SetSkeletonData(MonopolyCells::LoadSkeleton(data));
    return skeleton;
}

}  // namespace game
