/*
 * Declares the album's home screen, where both tab buttons meet in one handler that takes true for
 * permanent and false for season, and the countdown is built on TickingPanel.
 */
#pragma once

#include <any>
#include <vector>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct IllustratedItemConfigs;

// The album's home: the permanent and the season tab, a row per theme, and in a season the
// pass bar, its countdowns and the entries to the pass, the store and the offers.
class IllustratedPanel : public TickingPanel {
public:
    // Indexes from 0 into the manager's guide list, for the steps on opening, at the permanent tab
    // and at the first theme row.
    static constexpr int kGuideOpen = 101;
    static constexpr int kGuideTab = 102;
    static constexpr int kGuideRow = 103;

    // Read by BtnInit and ViewInit; after a change both must run, or tabs and list disagree.
    bool IsChoosePermanent = true;
    int PassCount = 0;
    // Themes of the chosen tab in display order, replaced by each ViewInit; the pointers own
    // nothing.
    std::vector<const IllustratedItemConfigs*> List;

    engine::Node* Season = nullptr;
    engine::Node* Permanent = nullptr;
    engine::Text* SeasonText = nullptr;
    engine::Text* PermanentText = nullptr;
    engine::Node* SeasonGray = nullptr;
    engine::Image* SeasonIcon = nullptr;
    engine::Node* View = nullptr;
    engine::Node* Content = nullptr;
    // Model that ViewInit clones into Content; it sits outside Content itself.
    engine::Node* Item = nullptr;
    engine::Node* EmptyItem = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* PassTimeText = nullptr;
    engine::Text* StoreTimeText = nullptr;
    engine::Text* SeasonTimeText = nullptr;
    engine::Node* PassBtn = nullptr;
    engine::Text* PassBtnCountText = nullptr;
    engine::Node* PassBtnTip = nullptr;
    engine::Node* StoreBtn = nullptr;
    engine::Node* SeasonTip = nullptr;
    engine::Node* PermanentTip = nullptr;
    engine::Node* PermanentBg = nullptr;
    engine::Node* SeasonBg = nullptr;

    static const PartTable<IllustratedPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void ViewInit();
    void RefreshTip();
    // Public because the pass panel calls it on closing, to bring the badge up to date with what
    // was claimed there.
    void PassCountInit();
    void GuideInit();
    void TwoGuideInit();
    void OnClickedSeasonPermanentBtn(bool status);
    void OnClickedSeasonBtn() { OnClickedSeasonPermanentBtn(false); }
    void OnClickedPermanentBtn() { OnClickedSeasonPermanentBtn(true); }
    void OnClickedPassBtn();
    void OnClickedStoreBtn();
    void OnClickedVideoBtn();
    void OnClickedSurpriseBtn();
    void OnClickedCollectBtn();
    void OnClickedWishBtn();

private:
    void BtnInit();
    void SeasonInit();
    void ProgressInit();
    void ThreeGuideInit();
};

}  // namespace game
