#include "ui/UpdatePanel.h"

#include <array>
#include <charconv>
#include <optional>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kName = "UpdatePanel";
constexpr int kTitleRow = 92;
constexpr int kNormalBtnRow = 94;
constexpr int kForceBtnRow = 246;

const char* const kMessageKeys[] = {
    "version_explain",          "chinese_version_explain", "french_version_explain",  "german_version_explain",
    "japanese_version_explain", "italian_version_explain", "portuguese_version_explain", "zh_hant_version_explain",
    "korean_version_explain",   "spanish_version_explain", "russian_version_explain",
};

UpdatePanel::UrlOpener& Opener() {
    static UpdatePanel::UrlOpener opener;
    return opener;
}

// The stored version answer; a field that is missing or not a text reads as its default.
struct VersionNotice {
    std::string if_forced_update, version_status, check_status, version = "0", apk_url;
    std::array<std::string, std::size(kMessageKeys)> messages;
    template <class V>
    void Fields(V& v) {
        v("if_forced_update", if_forced_update);
        v("version_status", version_status);
        v("check_status", check_status);
        v("version", version);
        v("apk_url", apk_url);
        for (size_t i = 0; i < messages.size(); ++i) v(kMessageKeys[i], messages[i]);
    }
};

VersionNotice ReadNotice(const std::string& answer) {
    VersionNotice notice;
    const auto tree = engine::Json::ParseTree(answer);
    if (!tree || !engine::Json::ReadTree(*tree, notice).shaped)
        engine::Log::Warning("UpdatePanel: the version answer is not a JSON object; no notice");
    return notice;
}

size_t MessageIndex(int languageType) {
    const int count = static_cast<int>(std::size(kMessageKeys));
    return languageType >= 0 && languageType < count ? static_cast<size_t>(languageType) : 0;
}

// "1.2.3" reads 123; no digits, or too many for 32 bits, reads as nothing.
std::optional<int> VersionNumber(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

engine::Text* TextAt(const engine::Node& root, const char* path) {
    engine::Node* node = root.Find(path);
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error("UpdatePanel: no text at ", path);
    return text;
}

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void UpdatePanel::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

void UpdatePanel::AwakeInit() {
    const engine::Node& root = *node();
    Normal = root.Find("bg/Normal");
    Force = root.Find("bg/Force");
    NormalTitleText = TextAt(root, "bg/Normal/TitleText");
    NormalDescText = TextAt(root, "bg/Normal/DescText");
    NormalBtnText = TextAt(root, "bg/Normal/UpdateBtn/text");
    ForceTitleText = TextAt(root, "bg/Force/TitleText");
    ForceDescText = TextAt(root, "bg/Force/DescText");
    ForceBtnText = TextAt(root, "bg/Force/UpdateBtn/text");
    Role1 = root.Find("bg/Role1");
    Role2 = root.Find("bg/Role2");
    ExtendTools::AddListener(root.Find("bg/Normal/UpdateBtn"), [this] { OnClickedUpdateBtn(); });
    ExtendTools::AddListener(root.Find("bg/Normal/CloseBtn"), [this] { OnClickedCloseBtn(); });
    ExtendTools::AddListener(root.Find("bg/Force/UpdateBtn"), [this] { OnClickedUpdateBtn(); });
}

void UpdatePanel::Init(const std::any&) {
    DressRoles();
    const std::string& answer = UtilTools::getInstance().UpdateGameData;
    if (IsShowPanel(answer)) {
        ClosePanel();
        return;
    }
    FillTexts(answer);
    ShowAni();
}

void UpdatePanel::FillTexts(const std::string& answer) {
    const VersionNotice notice = ReadNotice(answer);
    const bool forced = notice.if_forced_update == "1";
    if (Normal) Normal->SetActive(!forced);
    if (Force) Force->SetActive(forced);
    const CanvasMgr* mgr = canvasMgr();
    auto row = [mgr](int id) { return mgr ? mgr->LanguageText(id) : std::string(); };
    Write(NormalTitleText, row(kTitleRow));
    Write(NormalBtnText, row(kNormalBtnRow));
    Write(ForceTitleText, row(kTitleRow));
    Write(ForceBtnText, row(kForceBtnRow));
    const int language = static_cast<int>(PlayerDataManager::playerData().LanguageType);
    const std::string& message = notice.messages[MessageIndex(language)];
    Write(NormalDescText, message);
    Write(ForceDescText, message);
    UpdateUrl = notice.apk_url;
}

void UpdatePanel::DressRoles() const {
    const std::pair<engine::Node*, CharacterType> roles[] = {{Role1, CharacterType::Esme}, {Role2, CharacterType::Queen}};
    for (const auto& [role, type] : roles)
        if (auto* figure = role ? role->GetComponent<engine::SkeletonAnimation>() : nullptr)
            UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(type));
}

bool UpdatePanel::IsShowPanel(const std::string& answer) {
    return IsShowPanel(answer, PlatfromMgr::getInstance()->GetVsersionName());
}

bool UpdatePanel::IsShowPanel(const std::string& answer, const std::string& appVersion) {
    if (answer.empty()) return true;
    const VersionNotice notice = ReadNotice(answer);
    if (notice.version_status != "1" || notice.check_status != "0") return true;
    const auto server = VersionNumber(notice.version);
    const auto app = VersionNumber(appVersion);
    if (!server || !app) {
        engine::Log::Warning("UpdatePanel: a version without a readable number (app ", appVersion, "); no notice");
        return true;
    }
    return *app >= *server;
}

const char* UpdatePanel::MessageKey(int languageType) { return kMessageKeys[MessageIndex(languageType)]; }

void UpdatePanel::OnClickedCloseBtn() {
    HideAni([this] { ClosePanel(); });
}

void UpdatePanel::OnClickedUpdateBtn() const {
    if (Opener()) Opener()(UpdateUrl);
    else engine::Log::Info("UpdatePanel: no browser to open ", UpdateUrl);
}

void UpdatePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    DisableInit();
    node()->SetActive(false);
}

}  // namespace game
