#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One cell of the card, taken from the pool and bound to its index by the panel. A tap with
// the matching ball marks it; the panel then launches the ball and runs the bingo sequence.
class BinggoItem : public engine::Behaviour {
public:
    static constexpr int kWrongNumberToast = 936;

    engine::Image* Bg = nullptr;
    engine::Node* Complete = nullptr;
    engine::Node* Icon = nullptr;
    engine::Text* Text1 = nullptr;
    engine::Text* Text2 = nullptr;
    engine::Node* Btn = nullptr;
    int Index = 0;
    std::vector<int> BingoList;

    static const PartTable<BinggoItem>& Parts();
    void Awake() override;

    void Init(int index);
    engine::Vec3 GetPosition() const;
    bool GetBinggoCompleteStatus();
    std::vector<int> GetList1() const;
    std::vector<int> GetList2() const;
    void BgInit();
    void CompleteInit(bool status);
    void IconInit(bool status);
    void CompleteAnimation(bool isBingo);
    void BinggoAnimation(int index);
    void OnClickedCollectBtn();

private:
    void Bind();
    void SetTaps(bool on);
    bool bound_ = false;
};

}  // namespace game
