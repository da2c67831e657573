#pragma once

#include <functional>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// The game screen's answer to a failed request: it offers to send it again.
class NetworkErrorPanel : public BasePanel {
public:
    static constexpr const char* kName = "NetworkErrorPanel";

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* RedBtnText = nullptr;
    engine::Text* GreenBtnText = nullptr;
    std::function<void()> AgainCall;

    static const PartTable<NetworkErrorPanel>& Parts();
    void AwakeInit() override;
    // `data` holds the retry as a std::function<void()>, or nothing.
    void Init(const std::any& data) override;
    void LoadingInit(std::function<void()> again);
    void OnClickedAgainBtn();
};

}  // namespace game
