#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class ClipPlayer;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct PassEvent;
struct PassPanelRow;
class PassPanel;
class PoolMgr;

// One level of a pass track: its badge, its stretch of the track and the free, VIP and super
// cells, each locked, waiting, claimable or claimed.
class PassItem : public engine::Behaviour {
public:
    static constexpr int kSlots = 3;
    static constexpr int kCells = 3;
    static constexpr float kClaimedAlpha = 0.6f;

    engine::Text* Btn1Text = nullptr;
    engine::Text* Btn2Text = nullptr;
    engine::Text* Btn3Text = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* Btn1 = nullptr;
    engine::Node* Btn2 = nullptr;
    engine::Node* Btn3 = nullptr;
    engine::Image* Bg1 = nullptr;
    std::vector<engine::Image*> Icon1;
    std::vector<engine::Text*> Text1;
    engine::Node* Complete1 = nullptr;
    engine::Image* Bg2 = nullptr;
    std::vector<engine::Image*> Icon2;
    std::vector<engine::Text*> Text2;
    engine::Node* Complete2 = nullptr;
    engine::Node* Lock2 = nullptr;
    engine::Image* Bg3 = nullptr;
    std::vector<engine::Image*> Icon3;
    std::vector<engine::Text*> Text3;
    engine::Node* Complete3 = nullptr;
    engine::Node* Lock3 = nullptr;
    engine::ClipPlayer* Ani = nullptr;
    engine::Node* EffectParent = nullptr;
    int Index = 0;
    int Level = -1;

    PassItem(const PassPanelRow& copy, const PassEvent& event) : copy_(&copy), event_(&event) {}

    static const PartTable<PassItem>& Parts();

    void Init(int index, int level, bool isPlay);
    void PlayAnimation1();
    void PlayAnimation2();
    void ClearEffect();
    void OnClickedGet1Btn() { Claim(1); }
    void OnClickedGet2Btn() { Claim(2); }
    void OnClickedGet3Btn() { Claim(3); }

    // The cell's claim code, and whether its pass is owned (the free cell always is).
    int Code(int cell) const;
    bool Owned(int cell) const;
    bool Claimed(int cell) const;

private:
    struct Cell {
        engine::Image* bg;
        std::vector<engine::Image*>* icons;
        std::vector<engine::Text*>* texts;
        engine::Node* button;
        engine::Node* complete;
        engine::Node* lock;
    };

    void Bind();
    Cell CellOf(int cell);
    const std::vector<CommodityItem>& Rewards(int cell) const;
    void IconInit(bool status);
    void CellInit(int cell, bool status);
    void ProgressInit(int level);
    void AddEffect();
    void Claim(int cell);
    void StepReached();
    PassPanel* Panel() const;
    PoolMgr* Pool() const;

    const PassPanelRow* copy_;
    const PassEvent* event_;
    // A copied row keeps its template's parts until it binds its own.
    const engine::Node* boundTo_ = nullptr;
};

}  // namespace game
