#pragma once

#include <any>
#include <vector>

#include "net/WorldRankUser.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class InfiniteSlidingView;

// The Peak ranking as the server returns it: the podium, the recycled list of places 4 to 153
// with their rewards and the player's own row; from here the store and the main board.
class PeakPanel : public TickingPanel {
public:
    static constexpr const char* kName = "PeakPanel";
    static constexpr int kTitleRow = 612;
    static constexpr int kStartRow = 232;
    static constexpr int kStoreRow = 618;
    static constexpr int kFirstGuide = 87;
    static constexpr int kSecondGuide = 88;
    static constexpr int kStoreGuide = 91;
    static constexpr float kStoreX = 79;
    static constexpr float kStoreRest = 90;
    static constexpr float kStoreOpen = 150;
    static constexpr float kStoreSeconds = 0.2f;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* StoreText = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* One = nullptr;
    engine::Node* Two = nullptr;
    engine::Node* Three = nullptr;
    engine::Node* View = nullptr;
    InfiniteSlidingView* Content = nullptr;
    engine::Node* StoreBtn = nullptr;

    static const PartTable<PeakPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void DataInit(const std::vector<WorldRankUser>& list);
    void Refresh(const std::vector<WorldRankUser>& list) { DataInit(list); }
    void OnClickedStoreBtn();
    void StroeInit();
    void OnClickedStartBtn();
    void TwoGuideInit();
    void ItemInit();

private:
    void GuideInit();
    void Place(engine::Node* place, int k, const std::vector<WorldRankUser>& list) const;
    engine::Vec3 StorePoint(float down) const;
};

}  // namespace game
