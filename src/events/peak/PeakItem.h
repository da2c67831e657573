#pragma once

#include <any>
#include <array>

#include "ui/SlideItem.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// A row of the Peak ranking from place 4 on: rank, person and the band's rewards.
class PeakItem : public SlideItem {
public:
    static constexpr int kSlots = 3;
    static constexpr float kSlotFit = 64;

    engine::Text* RankingText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* NameText = nullptr;
    engine::Image* Head = nullptr;
    engine::Image* Frame = nullptr;
    std::array<engine::Node*, kSlots> Icon{};

    void Init(int index, const std::any& data) override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace game
