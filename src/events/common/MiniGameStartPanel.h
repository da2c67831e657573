#pragma once

#include <any>

#include "ui/BasePanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;

// One event's variant of the start/end pop-up: its texts, its tutorial step, what it opens
// and what its leftovers are worth.
struct MiniGameStartRow {
    const char* queue = nullptr;  // the pop-up entry, kept while the tutorial is due
    int guideStep = 0;            // on the main button, while the tutorial is due
    int startTitle = 0;
    int endTitle = 0;
    int startDesc = 0;
    int endOpenDesc = 0;  // levels left when the time ran out
    int endDoneDesc = 0;  // every level complete
    int startDesc2 = 0;   // 0: no second line in start mode
    int startBtn = 0;
    int endBtn = 0;
    // The second button's label at the start; 0 keeps the asset's.
    int startHideBtn = 0;
    // At the end the second button pays as the main one does: only the main one shows, so the
    // pop-up does not offer the same choice twice.
    bool endHidesSecond = false;
    int endDesc1 = 0;
    int endDesc2 = 0;
    const char* countPrefix = "";  // before the energy on the end count
    bool& (*isEnd)() = nullptr;
    bool (*isGuide)() = nullptr;
    bool (*complete)() = nullptr;
    int (*energy)() = nullptr;  // the leftovers' worth in energy; none: the end only closes
    void (*open)(CanvasMgr&) = nullptr;
    void (*payOwed)() = nullptr;  // rewards the game still owes at its end; may be empty
};

// The start/end pop-up of the table and grid games. At the start it leads to the game (with
// the tutorial step on its button); at the end it turns what is left into energy, credited at
// once by the main or the quit button with the end flag cleared in the same save; the close
// button declines and clears it too, so the pop-up never pays twice. A game whose leftovers are
// worth nothing has an end that only closes.
class MiniGameStartPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* HideText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* EndDesc1Text = nullptr;
    engine::Text* EndDesc2Text = nullptr;
    engine::Text* EndCountText = nullptr;
    engine::Node* EndObj = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* HideBtn = nullptr;
    bool IsStrat = true;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedStartBtn();
    void OnClickedHideBtn();

protected:
    virtual const MiniGameStartRow& Row() const = 0;

private:
    void GuideInit();
    void RewardInit();
    void EndDone() const;
};

}  // namespace game
