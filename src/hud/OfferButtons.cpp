/*
 * Shows, hides and counts down the offer buttons from times stored in the player's data, and flies
 * an icon into the novice button. The novice offer is decided in NoviceInit, and UpdateNoviceTime
 * then works from the button's visibility, so the first has to run before the second can do
 * anything. The limited and strength offers are decided afresh on each update. The times passed in
 * must be on the same clock as the stored end times, except in UpdateDayPickTime, which takes the
 * seconds left.
 */
#include "hud/OfferButtons.h"

#include <utility>

#include "core/Bezier.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace game {
namespace {

constexpr const char* kFbBtn = "right/setof/fb";
constexpr const char* kLimitedIcon = "right/limited/icon";

constexpr int kNoviceFlightPoints = 12;
constexpr float kNoviceFlightDelay = 0.2f;
constexpr float kNoviceFlightSeconds = 0.7f;
// Start, bend and end of the flight are in the novice button's local space, because the icon is
// its child.
constexpr engine::Vec3 kNoviceFrom{-360, -200, 0};
constexpr engine::Vec3 kNoviceBend{-180, 0, 0};
constexpr engine::Vec3 kNoviceTo{0, 10, 0};

}  // namespace

const PartTable<OfferButtons>& OfferButtons::Parts() {
    static const PartTable<OfferButtons> table("Interface", {
        NodePart("Left/NoviceBtn", &OfferButtons::NoviceBtn),
        NodePart("Left/DayPickBtn", &OfferButtons::DayPickBtn),
        NodePart("Left/LimitedPickBtn", &OfferButtons::LimitedPickBtn),
        NodePart("Left/StrengthPackBtn", &OfferButtons::StrengthPackBtn),
        NodePart("Left/CastlePackBtn", &OfferButtons::CastlePackBtn),
        NodePart("Left/FeierPassBtn", &OfferButtons::FeierPassBtn),
        ComponentPart<engine::Text>("Left/NoviceBtn/text", &OfferButtons::NoviceText, PartKind::Text),
        ComponentPart<engine::Text>("Left/DayPickBtn/DayPickText", &OfferButtons::DayPickText, PartKind::Text),
        ComponentPart<engine::Text>("Left/LimitedPickBtn/LimitedPickText", &OfferButtons::LimitedPickText, PartKind::Text),
        ComponentPart<engine::Text>("Left/StrengthPackBtn/StrengthPackBtnText", &OfferButtons::StrengthPackBtnText,
                                    PartKind::Text),
        ComponentPart<engine::Text>("Left/CastlePackBtn/CastlePackText", &OfferButtons::CastlePackText, PartKind::Text),
        ComponentPart<engine::Text>("Left/FeierPassBtn/FeierPassText", &OfferButtons::FeierPassText, PartKind::Text),
        PathPart<OfferButtons>(kLimitedIcon),
        PathPart<OfferButtons>(kFbBtn),
    });
    return table;
}

void OfferButtons::NoviceInit(int now) {
    const PlayerData& player = Player();
    // Level 3 is the first to see the offer. An expired offer holds -1 and fails the second test,
    // so it stays hidden when this runs again.
    NodeLookup::Show(NoviceBtn, player.Level > 2 && player.NoviceTime > 0);
    UpdateNoviceTime(now);
}

void OfferButtons::UpdateNoviceTime(int time) {
    // A hidden button is skipped altogether: its text is not written and its stored time is not
    // expired.
    if (!NodeLookup::IsShown(NoviceBtn)) return;
    PlayerData& player = Player();
    NodeLookup::Write(NoviceText, UtilTools::TimeCountDown(player.NoviceTime - time));
    // The comparison is strict, so the end second still shows. With NoviceTime 100, time 100
    // writes a countdown of 0 and time 101 stores -1 and hides the button.
    if (player.NoviceTime < time) {
        player.NoviceTime = -1;
        NodeLookup::Show(NoviceBtn, false);
    }
}

void OfferButtons::DayPickInit() { NodeLookup::Show(DayPickBtn, false); }

void OfferButtons::UpdateDayPickTime(int secondsLeft) { NodeLookup::Write(DayPickText, UtilTools::TimeCountDown(secondsLeft)); }

void OfferButtons::UpdateLimitedPickTime(int time) {
    PlayerData& player = Player();
    const auto& pick = RecordOf(player.LimitedPickData);
    // Here the end second is already over: with Time 500, 499 shows one second left and 500 hides
    // the button.
    const bool hide = time >= pick.Time || pick.IsBuy || player.Level <= 2;
    NodeLookup::Show(LimitedPickBtn, !hide);
    if (!hide) NodeLookup::Write(LimitedPickText, UtilTools::TimeCountDown(pick.Time - time));
}

void OfferButtons::UpdateStrengthPack(int time) {
    const auto& pack = RecordOf(Player().StrengthPackData);
    // Purchase and time decide this one; unlike the limited offer it has no level test.
    const bool show = time < pack.Time && !pack.IsBuy;
    NodeLookup::Show(StrengthPackBtn, show);
    if (show) NodeLookup::Write(StrengthPackBtnText, UtilTools::TimeCountDown(pack.Time - time));
}

void OfferButtons::SetLimitedIcon(const engine::Node& root, const std::function<std::string()>& sprite) {
    engine::Node* iconNode = root.Find(kLimitedIcon);
    auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
    // The icon is checked before sprite is called, so the callback does not run when there is
    // nothing to draw on. An empty name further down leaves the present picture alone.
    if (!icon || !sprite) return;
    const std::string name = sprite();
    if (name.empty()) return;
    icon->SetSprite(name);
    // The native size is that of the current sprite, so it has to be set after the sprite.
    icon->SetNativeSize();
}

void OfferButtons::ShowFbButton(const engine::Node& root, bool shown) { NodeLookup::Show(root.Find(kFbBtn), shown); }

void OfferButtons::FlyNoviceIcon(std::function<void()> landed) {
    if (!NoviceBtn) return;
    engine::Node* icon = NoviceBtn->Find("icon");
    if (!icon) {
        engine::Log::Error("Interface: the novice button has no icon");
        return;
    }
    const char* const parts[] = {"bg", "img", "text"};
    // The other parts are hidden until the flight completes. The early returns stand above this
    // line, so nothing is hidden without a flight to bring it back; they also leave without
    // calling landed.
    for (const char* part : parts) NodeLookup::Show(NoviceBtn->Find(part), false);
    icon->SetLocalPosition(kNoviceFrom);
    // The completion comes about 0.9 seconds later (0.2 delay plus 0.7 flight), when the nodes may
    // be gone. Handles can be tested then, where raw pointers would dangle.
    const engine::NodeHandle button = NoviceBtn->handle();
    const engine::NodeHandle flying = icon->handle();
    engine::Tweens::LocalPath(icon, Bezier::GetBeizerPointList(kNoviceFlightPoints, kNoviceFrom, kNoviceBend, kNoviceTo),
                              kNoviceFlightSeconds)
        .SetDelay(kNoviceFlightDelay)
        .OnComplete([button, flying, parts, landed = std::move(landed)] {
            // The lambda holds its own copy of the parts array, since the local one ends with this
            // method.
            if (engine::Node* b = button.get())
                for (const char* part : parts) NodeLookup::Show(b->Find(part), true);
            if (engine::Node* i = flying.get()) {
                engine::Tweens::Kill(i);
                i->SetLocalPosition(kNoviceTo);
            }
            // This does not depend on the handles: the caller is told even if the button or icon
            // has gone meanwhile.
            if (landed) landed();
        });
}

}  // namespace game
