/*
 * Decides from the server's version answer whether an update notice appears, and fills and shows
 * it if so. Init reads the stored answer, IsShowPanel gives the verdict, and either ClosePanel
 * takes the panel down at once or FillTexts and ShowAni bring it up. The answer is parsed once for
 * the verdict and again for the texts. The address kept by FillTexts is what both update buttons
 * later hand to OpenUrl.
 */
#include "ui/UpdatePanel.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RichText.h"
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

// The order is a contract: the player's language number is the index into this list, so a key put
// in the middle would shift the languages after it to the wrong text.
const char* const kMessageKeys[] = {
    "version_explain",          "chinese_version_explain", "french_version_explain",  "german_version_explain",
    "japanese_version_explain", "italian_version_explain", "portuguese_version_explain", "zh_hant_version_explain",
    "korean_version_explain",   "spanish_version_explain", "russian_version_explain",
};

// One opener is shared by the whole process. It is created on first use, so it can be installed
// before any panel exists, and it tests false until then.
UpdatePanel::UrlOpener& Opener() {
    static UpdatePanel::UrlOpener opener;
    return opener;
}

constexpr size_t kMessageCount = std::size(kMessageKeys);

// The server's version answer; a missing or mistyped field reads as its default.
struct VersionAnswer {
    std::string if_forced_update;
    std::string version_status;
    std::string check_status;
    std::string version = "0";
    std::string apk_url;
    std::array<std::string, kMessageCount> messages;
    template <class V>
    void Fields(V& v) {
        v("if_forced_update", if_forced_update);
        v("version_status", version_status);
        v("check_status", check_status);
        v("version", version);
        v("apk_url", apk_url);
        for (size_t i = 0; i < kMessageCount; ++i) v(kMessageKeys[i], messages[i]);
    }
};

// Unreadable text yields an answer with the defaults, whose empty version_status fails the check
// for "1" in IsShowPanel, so the notice stays away.
VersionAnswer ParseAnswer(const std::string& answer) {
    VersionAnswer read;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    const nlohmann::json data = nlohmann::json::parse(answer, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        engine::Log::Warning("UpdatePanel: the version answer is not a JSON object; no notice");
        return read;
    }
    engine::Json::ReadTree(data, read);
    return read;
}

// Guards the version comparison against text with no number in it, such as an empty string. The
// default version "0" passes.
bool HasDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void UpdatePanel::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

// The table is built on the first call and reused for later panels. Both update buttons share a
// handler, while a close button is bound for the normal half alone.
const PartTable<UpdatePanel>& UpdatePanel::Parts() {
    static const PartTable<UpdatePanel> table(kName, {
        NodePart("bg/Normal", &UpdatePanel::Normal),
        NodePart("bg/Force", &UpdatePanel::Force),
        ComponentPart<engine::Text>("bg/Normal/TitleText", &UpdatePanel::NormalTitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Normal/DescText", &UpdatePanel::NormalDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Normal/UpdateBtn/text", &UpdatePanel::NormalBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Force/TitleText", &UpdatePanel::ForceTitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Force/DescText", &UpdatePanel::ForceDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Force/UpdateBtn/text", &UpdatePanel::ForceBtnText, PartKind::Text),
        NodePart("bg/Role1", &UpdatePanel::Role1),
        NodePart("bg/Role2", &UpdatePanel::Role2),
        ButtonPart("bg/Normal/UpdateBtn", &UpdatePanel::OnClickedUpdateBtn),
        ButtonPart<UpdatePanel>("bg/Normal/CloseBtn", &UpdatePanel::OnClickedCloseBtn),
        ButtonPart("bg/Force/UpdateBtn", &UpdatePanel::OnClickedUpdateBtn),
    });
    return table;
}

void UpdatePanel::AwakeInit() { Parts().Bind(*this, *node()); }

void UpdatePanel::Init(const std::any&) {
    SkinRoles();
    const std::string& answer = UtilTools::getInstance().UpdateGameData;
    // Mind the sense of the result: true means there is nothing to show. ShowAni has not run yet,
    // so the panel closes directly instead of through HideAni.
    if (IsShowPanel(answer)) {
        ClosePanel();
        return;
    }
    FillTexts(answer);
    ShowAni();
}

void UpdatePanel::FillTexts(const std::string& answer) {
    const VersionAnswer data = ParseAnswer(answer);
    // Anything but "1", a missing field included, selects the normal half, which can be closed.
    const bool forced = data.if_forced_update == "1";
    if (Normal) Normal->SetActive(!forced);
    if (Force) Force->SetActive(forced);
    const CanvasMgr* mgr = canvasMgr();
    // Without a canvas manager the labels become empty instead of the panel failing.
    auto row = [mgr](int id) { return mgr ? mgr->LanguageText(id) : std::string(); };
    NodeLookup::Write(NormalTitleText, row(kTitleRow));
    NodeLookup::Write(NormalBtnText, row(kNormalBtnRow));
    NodeLookup::Write(ForceTitleText, row(kTitleRow));
    NodeLookup::Write(ForceBtnText, row(kForceBtnRow));
    const int language = static_cast<int>(Player().LanguageType);
    // The server's text, shown as it stands: its tags are not the notice's to style.
    const std::string message = engine::RichText::Escape(data.messages[MessageIndex(language)]);
    NodeLookup::Write(NormalDescText, message);
    NodeLookup::Write(ForceDescText, message);
    UpdateUrl = data.apk_url;
}

// A role whose node or skeleton is missing is skipped, and the other one still gets its skin.
void UpdatePanel::SkinRoles() const {
    const std::pair<engine::Node*, CharacterType> roles[] = {{Role1, CharacterType::Esme}, {Role2, CharacterType::Queen}};
    for (const auto& [role, type] : roles)
        if (auto* figure = role ? role->GetComponent<engine::SkeletonAnimation>() : nullptr)
            UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(type));
}

bool UpdatePanel::IsShowPanel(const std::string& answer) {
    return IsShowPanel(answer, PlatfromMgr::getInstance()->GetVsersionName());
}

// Takes the app version as an argument, so the rule can be tried without the platform. With app
// 1.9.1 and server 1.10.0 the app is older, the result is false and the notice shows; with equal
// versions it is true and nothing shows.
bool UpdatePanel::IsShowPanel(const std::string& answer, const std::string& appVersion) {
    if (answer.empty()) return true;
    const VersionAnswer data = ParseAnswer(answer);
    if (data.version_status != "1" || data.check_status != "0") return true;
    // Piece by piece, so that 1.10.0 counts as newer than 1.9.1.
    if (!HasDigit(data.version) || !HasDigit(appVersion)) {
        engine::Log::Warning("UpdatePanel: a version without a digit (app ", appVersion, "); no notice");
        return true;
    }
    return UtilTools::CompareVersion(appVersion, data.version);
}

// Numbers 0 to 10 map to themselves; -1 or 11 gives 0, the default message. The sign is tested
// before the cast, since a negative number would turn into a huge index.
size_t UpdatePanel::MessageIndex(int languageType) {
    return languageType >= 0 && static_cast<size_t>(languageType) < kMessageCount ? static_cast<size_t>(languageType) : 0;
}

const char* UpdatePanel::MessageKey(int languageType) { return kMessageKeys[MessageIndex(languageType)]; }

// The panel is taken down only when the hiding animation reports its end. The callback holds
// `this`, so the panel has to exist until then.
void UpdatePanel::OnClickedCloseBtn() {
    HideAni([this] { ClosePanel(); });
}

void UpdatePanel::OnClickedUpdateBtn() const { OpenUrl(UpdateUrl); }

// The prefix test is case-sensitive, so a scheme in capitals is refused as well. An answer without
// apk_url leaves UpdateUrl empty, which ends in the same warning.
void UpdatePanel::OpenUrl(const std::string& url) {
    // An address from outside leaves the game only over https.
    if (!url.starts_with("https://")) engine::Log::Warning("UpdatePanel: a page that is not https is not opened");
    else if (Opener()) Opener()(url);
    else engine::Log::Info("UpdatePanel: no browser to open ", url);
}

void UpdatePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    DisableInit();
    node()->SetActive(false);
}

}  // namespace game
