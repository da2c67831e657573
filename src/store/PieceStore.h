#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Node.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class StorePanel;

// The shop's six merge items for diamonds, drawn each day; a new set for 20 diamonds or a video.
class PieceStore {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* FreeText = nullptr;
    engine::Node* VideoBtn = nullptr;
    engine::Node* Content = nullptr;
    StorePanel* Script = nullptr;
    std::string ToolDefaultSprite = "icon/store_slot";
    std::string ToolBgSprite = "icon/store_tool_slot";
    engine::NodeHandle ToolEffect;

    void AwakeInit(StorePanel& owner, engine::Node& root);
    void Refresh();
    void UpdateCall(const std::string& str);
    void ItemInit(engine::Node* node, int index);
    void OnClickedItemBtn(int index);
    void OnClickedRefreshBtn();
    void OnClickedVideoBtn();
    void RefreshData();
    void SetToolEffectStatus(bool status, engine::Vec3 p);

private:
    void FillAll();
};

}  // namespace game
