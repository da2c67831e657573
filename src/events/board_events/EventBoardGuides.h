#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class CanvasMgr;
class EventBoardPanel;
class EventPiece;
struct GuideItemConfigs;

// The tutorial steps an event board shows itself: the first guide at the first order card, the
// ranking card's step, the explanation steps, the press or drag step, and the steps of special
// items as they first show up. Each step shows once per saved game; its flag is cleared when it
// is scheduled or shown.
class EventBoardGuides : public engine::Behaviour {
public:
    static constexpr float kMoveDelay = 0.8f;
    static constexpr float kShowDelay = 0.5f;
    static constexpr engine::Vec2 kCardHole{224, 300};
    static constexpr engine::Vec2 kPieceHole{100, 100};
    static constexpr engine::Vec2 kTipHole{486, 128};
    static constexpr float kTalkOffset = 300;
    static constexpr float kTipTalk = 250;
    static constexpr float kFingerBelow = 40;

    explicit EventBoardGuides(EventBoardPanel& board) : board_(&board) {}

    // Fills the board's guide slots with this board's guides.
    static void Install(EventBoardPanel& board);
    static EventBoardGuides* Of(const EventBoardPanel& board);

    // At each opening: the ranking step first, so it never shows at the opening of the first.
    void PeakGuideInit();
    void GuideInit();
    // The overlay button's steps.
    void TwoGuideInit();
    void ThreeGuideInit();
    void FourGuideInit();
    void TwoGuide1959();
    void TwoGuide1960();
    // After a piece's record, state or item is set, and after a merge.
    void PieceGuide(EventPiece& piece);
    void MergeGuide(EventPiece& piece);

private:
    GuideItemConfigs* Row(int step) const;
    void Show(int step) const;
    engine::Vec3 PanelPoint(const engine::Node* part) const;
    engine::Vec3 CellPoint(int cell) const;
    void CardStep(int step, const std::string& part, bool hideMask);
    void DragGuide(int step, int from, int to);
    void PieceStep(int step, EventPiece& piece, bool select);
    void TipStep(int step);
    CanvasMgr* Mgr() const;

    EventBoardPanel* board_;
};

}  // namespace game
