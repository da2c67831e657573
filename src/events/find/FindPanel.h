#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The Find event's level panel: the ladder of levels over the run's scene, their claims, the play
// button that opens the scene and, after the end, the payout of every reached level left.
class FindPanel : public BasePanel {
public:
    static constexpr const char* kName = "FindPanel";
    // Card pictures: a reached level, a level not yet reached.
    static inline const std::vector<std::string> SpriteList = {"icon/find_photo_reached", "icon/find_photo_locked"};

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* OverText = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* TimeBg = nullptr;
    engine::Node* ContentTop = nullptr;
    int Level = -1;
    engine::RoutineHandle SecondRoutine;

    static const PartTable<FindPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedPlayBtn();
    void OnClickedGetBtn(int index);

private:
    void LevelInit();
    void AllItemInit();
    void ItemInit(engine::Node& card, int i);
    void ProgressInit();
    void UpdateCall();
    void ClosePanel();
};

}  // namespace game
