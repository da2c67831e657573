#pragma once

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine

namespace game {

// The player's picture, name and id, the five switches and the way to the account and
// system panels.
class SettingPanel : public BasePanel {
public:
    static constexpr const char* kName = "SettingPanel";
    // The base address of the two content pages, a setting.
    static constexpr const char* kContentUrlSetting = "content_server_url";

    engine::Node* MusicLine = nullptr;
    engine::Node* SoundLine = nullptr;
    engine::Node* VibrateLine = nullptr;
    engine::Node* PlotLine = nullptr;
    engine::Node* GuideLine = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* SignBtnText = nullptr;
    engine::Text* LanguageBtnText = nullptr;
    engine::Text* MoreBtnText = nullptr;
    engine::Text* ClearBtnText = nullptr;
    engine::Text* PrivacyBtnText = nullptr;
    engine::Text* DeleteBtnText = nullptr;
    engine::Text* VersionText = nullptr;
    engine::Text* ExchangeText = nullptr;
    engine::Text* IdText = nullptr;
    engine::Text* NamePlaceholderText = nullptr;
    engine::InputField* NameText = nullptr;
    engine::Image* HeadIcon = nullptr;
    engine::Image* FrameIcon = nullptr;
    engine::Node* SignRewardTip = nullptr;
    engine::Node* MoreGameBtn = nullptr;

    static const PartTable<SettingPanel>& Parts();
    void AwakeInit() override;
    // `data` holds whether to play the show animation (bool).
    void Init(const std::any& data) override;
    void SetHead() const;

    void OnClickedHeadBtn();
    void OnClickedCopyBtn();
    void OnClickedEditBtn();
    void OnClickedSignBtn();
    void OnClickedLanguageBtn();
    void OnClickedMoreBtn();
    void OnClickedMoreGameBtn();
    void OnClickedMusicBtn();
    void OnClickedSoundBtn();
    void OnClickedVibrateBtn();
    void OnClickedPlotBtn();
    void OnClickedGuideBtn();
    void OnClickedClearBtn() const;
    void OnClickedPrivacyBtn() const;
    void OnClickedExchangeBtn();
    void OnClickedDeleteBtn();
    void SignOut();

private:
    void DrawSwitches() const;
    void Toast(int row) const;
    void Open(const char* panel);
};

}  // namespace game
