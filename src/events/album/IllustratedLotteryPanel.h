/*
 * Declares the card draw screen, whose Init draws and stores the card and whose private steps
 * FillCard, Reveal and BringCard then run in that order.
 */
#pragma once

#include <any>
#include <string>

#include "core/data/PieceType.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The card-pack draw: one card drawn and recorded as the panel opens, then a camera reveals it.
class IllustratedLotteryPanel : public BasePanel {
public:
    static constexpr int kConfirmRow = 239;
    static constexpr const char* kCameraData = "skeleton/illustrated_camera.json";

    PieceType Type = PieceType::Card;
    // Card key such as 12_3, theme before the underscore and card number from 1 after it; empty
    // when the pack gave nothing.
    std::string Lottery;

    engine::Node* PermanentCamera = nullptr;
    engine::Node* SeasonCamera = nullptr;
    engine::Node* Item = nullptr;
    engine::Image* ItemIcon = nullptr;
    engine::Text* ItemDesc1Text = nullptr;
    engine::Text* ItemDesc2Text = nullptr;
    engine::Node* ItemNew = nullptr;
    engine::Node* Star = nullptr;
    engine::Node* Btn = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Guang = nullptr;
    // Created by the first BringCard and then kept, so it is null until a card has been revealed.
    engine::Node* Effect = nullptr;

    static const PartTable<IllustratedLotteryPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    const std::string& GetLottery() const { return Lottery; }

private:
    engine::SkeletonAnimation* Camera() const;
    void FillCard();
    void Reveal();
    void BringCard();
};

}  // namespace game
