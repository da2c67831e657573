/*
 * Declares the row that IllustratedPanel clones per theme and refills through Init, with its
 * widgets held as plain pointers that start out null.
 */
#pragma once

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct IllustratedItemConfigs;

// One theme row of the album screen: cover, progress, first reward, claim, lock and badges.
class IllustratedItem : public engine::Behaviour {
public:
    static constexpr int kClaimRow = 17;
    static constexpr int kCompleteRow = 447;

    // -1 lies outside the places Init is given, which count from 0 over the rows shown.
    int Index = -1;
    const IllustratedItemConfigs* Data = nullptr;

    engine::Text* DescText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* Btn = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Complete = nullptr;
    engine::Text* CompleteText = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* LevelLock = nullptr;
    engine::Node* New = nullptr;
    engine::Node* Season = nullptr;
    engine::Node* Guang = nullptr;

    static const PartTable<IllustratedItem>& Parts();

    void Awake() override;
    // Runs again on the same row whenever the tab is rebuilt, possibly with another theme, so it
    // must overwrite whatever the last one left on screen.
    void Init(int index, const IllustratedItemConfigs& data);
    void OnClickedItemBtn();
    void OnClickedRewardBtn();

private:
    bool bound_ = false;
    void Bind();
};

}  // namespace game
