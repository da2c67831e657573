#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// Tells the player what they have just received: a title, a fixed line, a figure, a light and
// one row per reward. It shows goods only; the caller pays before opening it, and its hide
// callback runs once the player has closed it.
class GetPiecePanel : public BasePanel {
public:
    static const PartTable<GetPiecePanel>& Parts();

    static constexpr const char* kName = "GetPiecePanel";
    static constexpr const char* kLight = "prefab/Guang";
    static constexpr const char* kFigureData = "skeleton/GetPieceFigure";
    static constexpr int kDescRow = 88;         // items: they went to the gift box
    static constexpr int kAddedRow = 10904;     // currencies and the like: already added
    static constexpr int kSplitRow = 10905;     // some of each

    engine::SkeletonAnimation* Figure = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* EffectAnchor = nullptr;

    void AwakeInit() override;
    // `data` is a list of CommodityItem; anything else shows no rows.
    void Init(const std::any& data) override;
    void SetTitleText(int languageId);
    void ShowAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;

    void Guang();
    void SetLanguageInit();
    // The description row that says where the rewards of `items` went.
    static int DescRow(const std::vector<CommodityItem>& items);

private:
    void BindFields();
    void FadeInTitle();
    void MatchRows(int count);
    void FillRow(engine::Node& row, const CommodityItem& info) const;
    void WhitenFigure();
};

}  // namespace game
