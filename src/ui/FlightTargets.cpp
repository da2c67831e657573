/*
 * Gives the reward-flight hooks something to call before their owners connect. Most log a debug
 * line and return an empty value; IconPlaySound instead plays the sound RewardFlights names for
 * the type, and UiCamera quietly returns null. CardPosition starts with no entries, so CardAt
 * supplies the fallback for it.
 */
#include "ui/FlightTargets.h"

#include <type_traits>

#include "core/SoundManager.h"
#include "engine/Log.h"
#include "ui/RewardFlights.h"

namespace game {

namespace {

// A hook nobody connected yet: says so and gives the empty answer.
template <class R, class... Args>
std::function<R(Args...)> Unconnected(const char* name) {
    // Only the pointer is captured, so name must outlive the hook; the constructor passes string
    // literals. An int hook answers 0, a string hook an empty string, and a void hook just logs.
    return [name](Args...) {
        engine::Log::Debug("FlightTargets: ", name, " is not connected");
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

}  // namespace

FlightTargets::FlightTargets()
    : CurrencyPosition(Unconnected<engine::Vec3, int>("CurrencyPosition")),
      CurrencySprite(Unconnected<std::string, int>("CurrencySprite")),
      IconAnimation(Unconnected<void, int>("IconAnimation")),
      IconPlaySound([](int type) {
          const std::string sound = RewardFlights::HudSound(type);
          if (!sound.empty()) SoundManager::getInstance()->PlaySound(sound);
      }),
      UpdateCoinText(Unconnected<void>("UpdateCoinText")),
      MergeItemIcon(Unconnected<std::string, int>("MergeItemIcon")),
      ShowExp(Unconnected<int>("ShowExp")),
      ChangeShowExp(Unconnected<void, int>("ChangeShowExp")),
      MissionButtonPosition(Unconnected<engine::Vec3>("MissionButtonPosition")),
      HideTopMask(Unconnected<void>("HideTopMask")),
      ShowNodeAnimation(Unconnected<void>("ShowNodeAnimation")),
      ExpShown(Unconnected<void>("ExpShown")),
      UiCamera([]() -> engine::Camera* { return nullptr; }) {}

engine::Vec3 FlightTargets::CardAt(int activity) const {
    // Looking up with find leaves the map unchanged, and an empty function counts as no card.
    const auto found = CardPosition.find(activity);
    if (found != CardPosition.end() && found->second) return found->second();
    engine::Log::Debug("FlightTargets: the card of activity ", activity, " is not connected");
    return {};
}

}  // namespace game
