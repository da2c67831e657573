#pragma once

#include <string>

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// The loading scene's failure dialog; its only way out is quitting.
class LoadingFailPanel : public engine::Behaviour {
public:
    static const PartTable<LoadingFailPanel>& Parts();

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* RedBtnText = nullptr;

    void Awake() override;
    void LoadingAwake(const std::string& str1, const std::string& str2, const std::string& str3);
    void OnClickedCloseBtn();
    virtual void ShowAni();
};

}  // namespace game
