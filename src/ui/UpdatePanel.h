#pragma once

#include <functional>
#include <string>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The notice of a newer app version. It is queued at start and, when its turn comes, decides
// from the server's version answer whether to show at all.
class UpdatePanel : public BasePanel {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    engine::Node* Normal = nullptr;
    engine::Node* Force = nullptr;
    engine::Text* NormalTitleText = nullptr;
    engine::Text* NormalBtnText = nullptr;
    engine::Text* NormalDescText = nullptr;
    engine::Text* ForceTitleText = nullptr;
    engine::Text* ForceBtnText = nullptr;
    engine::Text* ForceDescText = nullptr;
    std::string UpdateUrl;
    engine::Node* Role1 = nullptr;
    engine::Node* Role2 = nullptr;

    // The system browser; the engine has none, so the host installs it (default: a log line).
    static void SetUrlOpener(UrlOpener opener);
    // Opens a page in the system browser, only when its address is https.
    static void OpenUrl(const std::string& url);

    static const PartTable<UpdatePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedUpdateBtn() const;
    void ClosePanel();

    // True when the notice is NOT shown: no answer, no active notice for this build, or an app
    // that is already as new as the server's version.
    static bool IsShowPanel(const std::string& answer);
    static bool IsShowPanel(const std::string& answer, const std::string& appVersion);
    // The message key of a language; unknown languages read the default message.
    static const char* MessageKey(int languageType);

private:
    static size_t MessageIndex(int languageType);
    void SkinRoles() const;
    void FillTexts(const std::string& answer);
};

}  // namespace game
