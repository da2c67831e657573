#pragma once

#include <any>
#include <vector>

#include "core/CommodityItem.h"
#include "events/album/AlbumSeasonRules.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The season's notices, one panel with two views: the start invites into the album; the end
// sums the season up and pays, in one go, what was earned and not collected.
class IllustratedStartPanel : public BasePanel {
public:
    static constexpr int kFallbackTitleRow = 684;
    static constexpr int kStartBtnRow = 636;
    static constexpr int kStartDescRow = 682;
    static constexpr int kEndBtnRow = 17;
    static constexpr int kEndDescRows[4] = {698, 699, 700, 701};
    static constexpr float kRevealSeconds = 0.05f;

    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* StartDescText = nullptr;
    engine::Text* EndDesc1Text = nullptr;
    engine::Text* EndDesc2Text = nullptr;
    engine::Text* EndDesc3Text = nullptr;
    engine::Text* EndDesc4Text = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Begin = nullptr;
    engine::Node* End = nullptr;
    engine::Image* Icon = nullptr;
    std::vector<CommodityItem> List;

    static const PartTable<IllustratedStartPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedHideBtn();
    void OnClickedCloseBtn() override;

private:
    void SetSeasonData();
    void BeginInit();
    void EndInit();
    void DataInit();
    void ItemInit(engine::Node* cell, int index) const;
    void ContentInit();
    void GetReward();
    void ClosePanel();
    bool handedOver_ = false;
    bool paid_ = false;
    AlbumSeasonRules::SeasonEnd owed_;  // what List pays, with the claims that record it
};

}  // namespace game
