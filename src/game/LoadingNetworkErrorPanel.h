/*
 * Declares a dialog that knows nothing about retrying itself: its owner writes the captions, sets
 * AgainCall, activates the node and then calls ShowAni.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

// The loading scene's network error dialog: retry or quit.
class LoadingNetworkErrorPanel : public engine::Behaviour {
public:
    static const PartTable<LoadingNetworkErrorPanel>& Parts();

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* RedBtnText = nullptr;
    engine::Text* GreenBtnText = nullptr;
    // Set by the owner before the dialog is shown; it may be empty, and the retry button checks
    // for that.
    std::function<void()> AgainCall;

    void Awake() override;
    void LoadingAwake(const std::string& str1, const std::string& str2, const std::string& str3, const std::string& str4);
    void OnClickedAgainBtn();
    void OnClickedCloseBtn();
    virtual void ShowAni();
};

}  // namespace game
