#pragma once

#include <functional>
#include <string>

#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The pack offer buttons down the left of the top bar and their countdowns.
class OfferButtons {
public:
    static const PartTable<OfferButtons>& Parts();

    engine::Node* NoviceBtn = nullptr;
    engine::Text* NoviceText = nullptr;
    engine::Node* DayPickBtn = nullptr;
    engine::Text* DayPickText = nullptr;
    engine::Node* LimitedPickBtn = nullptr;
    engine::Text* LimitedPickText = nullptr;
    engine::Node* StrengthPackBtn = nullptr;
    engine::Text* StrengthPackBtnText = nullptr;
    engine::Node* CastlePackBtn = nullptr;
    engine::Text* CastlePackText = nullptr;
    engine::Node* FeierPassBtn = nullptr;
    engine::Text* FeierPassText = nullptr;

    void NoviceInit(int now);
    void UpdateNoviceTime(int time);
    void DayPickInit();
    void UpdateDayPickTime(int secondsLeft);
    void UpdateLimitedPickTime(int time);
    void UpdateStrengthPack(int time);
    // The limited pack's icon, when the running offer names one.
    static void SetLimitedIcon(const engine::Node& root, const std::function<std::string()>& sprite);
    static void ShowFbButton(const engine::Node& root, bool shown);
    // The novice pack's icon flies in from the board's corner; `landed` runs when it is in place.
    void FlyNoviceIcon(std::function<void()> landed);
};

}  // namespace game
