#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/CheckerboardPanelTextType.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceData.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class EventBoardPanel;
class EventPiece;
struct BoardEventRow;

// The details strip under an event board: the selected piece's name, description and buttons
// (speed-up, bubble, sell, delete, undo, unlock, the demand widget), and the board tools that
// share it (pop texts, the acceleration wave).
class EventDetailsStrip : public engine::Behaviour {
public:
    static constexpr int kNothingRow = 25;
    static constexpr int kSoldRow = 38;
    static constexpr int kDeletedRow = 37;
    static constexpr int kUndoRefusedRow = 1950;
    static constexpr float kWaveStep = 0.08f;
    static constexpr engine::Color kDeliveredColor{250 / 255.f, 246 / 255.f, 0, 1};

    using Language = std::function<std::string(int row)>;

    struct Demand {
        int itemId = 0;
        int delivered = 0;
        int needed = 0;
        bool complete() const { return delivered >= needed; }
    };
    // What the strip shows for one piece.
    struct View {
        bool speed = false, bubble = false, sell = false, del = false, unlock = false, dtool = false;
        int speedPrice = 0;
        int sellCoins = 0;
        int unlockTime = 0;
        std::string desc;
        std::vector<Demand> demands;  // at most two
        int Buttons() const { return speed + bubble + sell + del + unlock; }
    };
    struct Wave {
        float block = 0;  // seconds the top mask blocks input
    };

    explicit EventDetailsStrip(EventBoardPanel& board) : board_(&board) {}

    static void Install(EventBoardPanel& board);
    static EventDetailsStrip* Of(const EventBoardPanel& board);

    static View Describe(const BoardEventRow& spec, const PieceData& data, const MergeItemInfoExcelItem& row,
                         int spendDiamond, const Language& text);
    static std::vector<Demand> Demands(const std::vector<int>& demand, const std::vector<int>& missing);
    static int GetDToolLanguage(int id);
    static std::string BackLanuage(CheckerboardPanelTextType type, int count, const Language& text);
    static Wave WaveFrom(int index);
    static float WaveDelay(int from, int to);

    // The record the last sell or delete took; empty when none or used.
    std::optional<PieceData> DeletePiece;
    View shown;

    void BtnInit(EventPiece* piece);
    void HideBtn();
    void Clear();
    void DescInit(const std::string& str, int sum, float iy);
    void ShowCheckerboardText(engine::Vec3 p, CheckerboardPanelTextType type, int count);

    void OnClickedSellBtn();
    void OnClickedDeleteBtn();
    void onClickedRevokeBtn();
    void OnClickedSpeedBtn();
    void OnClickedBubbleBtn();
    void OnClickedUnlockBtn();
    void OnClickedTipBtn();
    void OnClickedDToolIconBtn(int entry);

private:
    EventPiece* Selected() const;
    void Remove(bool sell);
    void PayFlying(engine::Vec3 from, int coins) const;
    void Apply(const View& view);
    engine::Node* Find(const char* path) const;
    void Bind();

    EventBoardPanel* board_;
};

}  // namespace game
