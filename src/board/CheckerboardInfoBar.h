#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/PieceTapAction.h"
#include "core/data/PieceData.h"
#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CheckerboardPanel;
class Piece;
struct MergeItemInfoExcelItem;

// The bar under the board that describes the selected piece and offers its tools (speed-up,
// video, bubble, sell, delete, undo, unlock), with the fixed info and boost buttons. It sits
// on the board panel's node and owns what a tap on the selected piece does.
class CheckerboardInfoBar : public engine::Behaviour {
public:
    // Two rows of the description as one line: a space between them, and a stop where the
    // first ends without one.
    static std::string JoinSentences(const std::string& first, const std::string& second);
    static constexpr int kVideoPriceBelow = 6;

    engine::Node* Tag = nullptr;
    engine::Text* NameText = nullptr;
    engine::Node* DescRect = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* TipDescText = nullptr;
    engine::Node* BtnParent = nullptr;
    engine::Node* SpeedBtn = nullptr;
    engine::Text* SpeedBtnCountText = nullptr;
    engine::Text* SpeedBtnTimeText = nullptr;
    engine::Node* VideoBtn = nullptr;
    engine::Node* BubbleBtn = nullptr;
    engine::Node* DeleteBtn = nullptr;
    engine::Node* RevokeBtn = nullptr;
    engine::Node* RevokeBtnImg = nullptr;
    engine::Text* RevokeBtnText = nullptr;
    engine::Image* RevokeIcon = nullptr;
    engine::Node* SellBtn = nullptr;
    engine::Text* SellBtnCountText = nullptr;
    engine::Node* UnlockBtn = nullptr;
    engine::Text* UnlockBtnText = nullptr;
    engine::Image* BoostIcon = nullptr;
    // Hidden whole below the boost's release level: a button without its icon would still open
    // the boost panel.
    engine::Node* BoostBtn = nullptr;

    int SpeedDownTime = 0;
    // The record removed last by sell or delete, and the coins that sale paid.
    std::optional<PieceData> DeletePiece;
    int DeletePrice = 0;

    void Awake() override;
    void Update() override;

    // Found on the board's node once it woke, or null.
    static CheckerboardInfoBar* Of(const CheckerboardPanel& board);
    // The parts bound from the board panel's "bg".
    static const PartTable<CheckerboardInfoBar>& Parts();
    PieceTapAction& tapAction() { return *tap_; }

    void BtnInit(int cell);
    void HideBtn();
    int BackBtnShowCount() const;
    void DescInit(const std::string& text, int sum, float y);
    void TipDescTextInit(const std::string& text, int sum);
    void TagInit(int languageId, int level);
    void BoostInit();

    void OnClickedSpeedBtn();
    void OnClickedVideoBtn();
    void OnClickedBubbleBtn();
    void OnClickedSellBtn();
    void OnClickedDeleteBtn();
    void onClickedRevokeBtn();
    void OnClickedUnlockBtn();
    void OnClickedTipBtn();
    void OnClickedHomeBtn();
    void OnClickedKnapsackBtn();
    void OnClickedBoostBtn();

private:
    void StatusBubbleInit(const Piece& piece, const MergeItemInfoExcelItem& item);
    void StatusUnlockInit(const MergeItemInfoExcelItem& item);
    void StatusBurialInit(const Piece& piece, const MergeItemInfoExcelItem& item);
    void StatusNormalInit(const Piece& piece, const MergeItemInfoExcelItem& item);
    void ProducerInit(const Piece& piece, const MergeItemInfoExcelItem& item, int textRow);
    void SellOrDelete(const MergeItemInfoExcelItem& item);
    bool ProducerMaySell(const MergeItemInfoExcelItem& item) const;
    void SpeedBtnInit(const Piece& piece, int diamond);
    void VideoBtnInit(int diamond);
    void UnlockBtnInit(int time);
    void RevokeInit(int value);
    void Remove(Piece& piece, int price, int descRow);
    void FinishTimer(Piece& piece);
    void Layout(const std::string& desc, const std::string& tip, bool hasTip);
    std::string Text(int row) const;
    std::string MergeText(const MergeItemInfoExcelItem& item) const;
    Piece* Selected() const;

    CheckerboardPanel* board_ = nullptr;
    std::shared_ptr<PieceTapAction> tap_;  // made again in Awake, so a copy shares nothing it uses
};

}  // namespace game
