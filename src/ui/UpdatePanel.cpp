#include "ui/UpdatePanel.h"

#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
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

std::string TextField(const nlohmann::json& data, const char* key, const std::string& fallback = {}) {
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : fallback;
}

nlohmann::json ParseAnswer(const std::string& answer) {
    nlohmann::json data = nlohmann::json::parse(answer, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        engine::Log::Warning("UpdatePanel: the version answer is not a JSON object; no notice");
        return nlohmann::json::object();
    }
    return data;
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
    const nlohmann::json data = ParseAnswer(answer);
    const bool forced = TextField(data, "if_forced_update") == "1";
    if (Normal) Normal->SetActive(!forced);
    if (Force) Force->SetActive(forced);
    const CanvasMgr* mgr = canvasMgr();
    auto row = [mgr](int id) { return mgr ? mgr->LanguageText(id) : std::string(); };
    Write(NormalTitleText, row(kTitleRow));
    Write(NormalBtnText, row(kNormalBtnRow));
    Write(ForceTitleText, row(kTitleRow));
    Write(ForceBtnText, row(kForceBtnRow));
    const int language = static_cast<int>(PlayerDataManager::playerData().LanguageType);
    const std::string message = TextField(data, MessageKey(language));
    Write(NormalDescText, message);
    Write(ForceDescText, message);
    UpdateUrl = TextField(data, "apk_url");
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
    const nlohmann::json data = ParseAnswer(answer);
    if (TextField(data, "version_status") != "1" || TextField(data, "check_status") != "0") return true;
    const auto server = VersionNumber(TextField(data, "version", "0"));
    const auto app = VersionNumber(appVersion);
    if (!server || !app) {
        engine::Log::Warning("UpdatePanel: a version without a readable number (app ", appVersion, "); no notice");
        return true;
    }
    return *app >= *server;
}

const char* UpdatePanel::MessageKey(int languageType) {
    const int count = static_cast<int>(std::size(kMessageKeys));
    return languageType >= 0 && languageType < count ? kMessageKeys[languageType] : kMessageKeys[0];
}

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
