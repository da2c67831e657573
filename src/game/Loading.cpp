/*
 * Drives the loading scene from its start to the switch into the game scene. Start prepares texts
 * and dialogs, then Init starts two strands side by side: the asynchronous scene load, and a chain
 * of callbacks from advertising id through guest login to five server requests. Update mixes both
 * strands with a frame count into the progress bar and calls HandOver once scene and requests are
 * ready. A blocking failure or the 60-second watchdog instead stops the updates and opens a
 * dialog.
 */
#include "game/Loading.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/AssetBundleMgr.h"
#include "core/GameScenes.h"
#include "game/LoadingFailPanel.h"
#include "game/LoadingHost.h"
#include "game/LoadingNetworkErrorPanel.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "net/NetworkMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kBarWidth = 500;
constexpr float kBarHeight = 40;
constexpr std::array<int, 4> kTipRows = {755, 756, 757, 758};

LoadingHost& Host() { return LoadingHost::Get(); }

// Calls a host function if it is set. An empty one is skipped and yields a default value, such as
// an empty string, so a partly filled host does not throw std::bad_function_call.
template <class F, class... A>
auto Ask(const F& f, A&&... args) {
    using R = decltype(f(std::forward<A>(args)...));
    if constexpr (std::is_void_v<R>) {
        if (f) f(std::forward<A>(args)...);
    } else {
        return f ? f(std::forward<A>(args)...) : R{};
    }
}

// Creates the record on first need. NetworkInit replaces the whole object after a guest login, so
// fetch it anew instead of keeping the reference.
UserLoginSave& LoginRecord() {
    auto& record = Player().UserLoginSave;
    if (!record) record = std::make_shared<UserLoginSave>();
    return *record;
}

template <class T>
T* AddTo(engine::Node* root, const char* name) {
    engine::Node* node = root ? root->Find(name) : nullptr;
    if (!node) {
        engine::Log::Error("Loading: the scene has no ", name);
        return nullptr;
    }
    return node->AddComponent<T>();
}

}  // namespace

void Loading::BuildScene() {
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* scene = engine::Resources::Instantiate("panel/LoadingScene", canvas);
    if (!scene) engine::Log::Error("Loading: panel/LoadingScene is missing; the loading scene runs without it");
    engine::Node* root = scene ? scene : canvas;
    AddTo<LoadingNetworkErrorPanel>(root, "Panel");
    AddTo<LoadingFailPanel>(root, "FailPanel");
    root->AddComponent<Loading>();
}

const PartTable<Loading>& Loading::Parts() {
    static const PartTable<Loading> table("Loading", {
        NodePart("Icon", &Loading::Icon),
        ComponentPart<engine::Text>("DescText", &Loading::DescText, PartKind::Text),
        ComponentPart<engine::Text>("VersionText", &Loading::VersionText, PartKind::Text),
        ComponentPart<engine::Text>("IdText", &Loading::IdText, PartKind::Text),
        ComponentPart<engine::Text>("IllustrateText", &Loading::IllustrateText, PartKind::Text),
        // The dialogs' components are added by BuildScene before the scene wakes.
        ComponentPart<LoadingNetworkErrorPanel>("Panel", &Loading::Panel, PartKind::Node),
        ComponentPart<LoadingFailPanel>("FailPanel", &Loading::FailPanel, PartKind::Node),
    });
    return table;
}

void Loading::Awake() {
    const engine::Node& root = *node();
    Parts().Bind(*this, root);
    LanguageData.Load("LanguageExcelData", TableTextSource::AssetFolder(engine::Resources::Root().string()));
}

void Loading::Start() {
    engine::Tweens::KillAll();
    NodeLookup::Write(DescText, "0%");
    NodeLookup::Write(IllustrateText, "");
    if (Icon) Icon->SetSizeDelta({0, kBarHeight});
    NetWorkProgress = SceneProgress = TimeProgress = 0;
    NodeLookup::Write(VersionText, "");
    NodeLookup::Write(IdText, "");
    if (SoundManager* sound = SoundManager::getInstance()) sound->SetBGM("bgm", 1);
    Ask(Host().PlatfromInit);
    Ask(Host().HidePic);
    PlayerData& player = Player();
    // Settled before any caption is looked up, since BackLanuageText picks the text by
    // LanguageType.
    if (player.IsBackLanguage) {
        player.IsBackLanguage = false;
        const std::string language = Ask(Host().GetLanguage);
        int number = 0;
        const auto [ptr, ec] = std::from_chars(language.data(), language.data() + language.size(), number);
        // The whole text must be a number: "1" is taken, while "1x" or an empty text keeps the
        // current language.
        if (ec == std::errc() && ptr == language.data() + language.size()) player.LanguageType = static_cast<LanguageType>(number);
        else engine::Log::Warning("Loading: the device language \"", language, "\" is not a number; kept");
    }
    if (Panel) {
        Panel->node()->SetActive(false);
        // Title, description, quit caption, retry caption; row 285 is the quit caption of both
        // dialogs.
        Panel->LoadingAwake(BackLanuageText(284), BackLanuageText(282), BackLanuageText(285), BackLanuageText(283));
    }
    if (FailPanel) {
        FailPanel->node()->SetActive(false);
        FailPanel->LoadingAwake(BackLanuageText(664), BackLanuageText(665), BackLanuageText(285));
    }
    // Set before Init, because a host and server calls that answer at once can already open a
    // dialog there, and the flag it clears must stay cleared.
    IsUpdate = true;
    // Interrupted downloads are reset before Init, since a host may answer the advertising id
    // at once and the requests must not go out before the reset.
    DownStatusInit();
    Init();
    IllustrateAnimation();
}

void Loading::Update() {
    if (IsUpdate) UpdateCall();
}

void Loading::OnDestroy() { LanguageData.items = {}; }

std::string Loading::BackLanuageText(int itemId) const {
    const LanguageExcelItem* row = LanguageData.GetExcelItem(itemId);
    return row ? row->Text(static_cast<int>(Player().LanguageType)) : std::string();
}

void Loading::Init() {
    UpdateCall();
    StopWatchdog();
    watchdog_ = StartRoutine(Watchdog());
    const engine::Handle<Loading> self = handle<Loading>();
    // The answer may come after this component is destroyed, so the callback holds a handle and
    // checks it.
    Ask(Host().GaidInit, [self](const std::string& gaid) {
        if (!self) return;
        LoginRecord().gaid = gaid;
        self->NetworkInit();
    });
    StartRoutine(LoadGameScene());
}

// Bounds the whole wait at 60 seconds; HandOver, a dialog or Jump ends it sooner.
engine::Routine Loading::Watchdog() {
    co_await engine::Seconds{60};
    ShowErrorPanel();
}

engine::Routine Loading::LoadGameScene() {
    co_await engine::Seconds{0.1};
    operation = engine::Scenes::LoadAsync(kGameScene);
    // Held back so that the game scene cannot take over before the requests are done; HandOver
    // releases it.
    operation->SetAllowSceneActivation(false);
}

// Both login outcomes lead on to NetworkConfigInit, so a failed guest login does not block
// start-up; it only leaves the user id empty.
void Loading::NetworkInit() {
    if (UtilTools::getInstance().LoginUserIdExit()) return NetworkConfigInit();
    Ask(Host().SendUmengEvent, std::string("2000"));
    const engine::Handle<Loading> self = handle<Loading>();
    Ask(Host().UserTouristLogin,
        [self](const UserLoginSave& record) {
            Player().UserLoginSave = std::make_shared<UserLoginSave>(record);
            PlayerDataManager::Save();
            if (self) self->NetworkConfigInit();
        },
        [self] {
            LoginRecord().userid.clear();
            PlayerDataManager::Save();
            if (self) self->NetworkConfigInit();
        });
}

// Sends five requests, each worth 0.21: four give 0.84 and five 1.05, so the threshold of 1 in
// UpdateCall is reached only when all have counted. Activity and server time are required and
// their failure opens the error dialog, whereas a failed version or other-config request counts as
// done.
void Loading::NetworkConfigInit() {
    NodeLookup::Write(VersionText, std::string("v").append(Ask(Host().GetVsersionName)));
    const auto& login = Player().UserLoginSave;
    NodeLookup::Write(IdText, std::string("id: ").append(login ? login->userid : std::string("0")));
    NetworkMgr* net = NetworkMgr::getInstance();
    net->GetGameActivity([this] { AddNetworkProgress(); }, [this] {
        engine::Log::Debug("活动数据失败");
        ShowErrorPanel();
    });
    net->GetServerTime([this] { AddNetworkProgress(); }, [this] {
        engine::Log::Debug("服务器时间失败");
        ShowErrorPanel();
    });
    net->GetVersionInfo([this] { AddNetworkProgress(); }, [this] {
        AddNetworkProgress();
        engine::Log::Debug("更新信息失败");
    });
    net->GetOtherConfig([this] { AddNetworkProgress(); }, [this] {
        AddNetworkProgress();
        engine::Log::Debug("玩家验证失败");
    });
    net->GetVerifyPlayer([this] { AddNetworkProgress(); }, [this](int code) {
        // Other codes add no progress, so the hand-over stays blocked until the watchdog opens the
        // error dialog.
        if (code == 40000) ShowFailPanel();
    });
}

void Loading::UpdateCall() {
    // Counted per call, not per second: 100 frames add 0.1, which is 3 percent of the bar.
    TimeProgress += 0.001f;
    if (operation) SceneProgress = operation->progress();
    ShowProgress();
    if (operation && (operation->isDone() || SceneProgress >= 0.9f) && NetWorkProgress >= 1) HandOver();
}

void Loading::ShowProgress() {
    // The sum can pass 1, as requests reach 1.05 and time has no cap, hence both limits below. Two
    // requests, half the scene and 100 frames give 0.126 + 0.2 + 0.03 = 0.356: 35% and a bar 178
    // wide.
    const float a = 0.3f * NetWorkProgress + 0.4f * SceneProgress + 0.3f * TimeProgress;
    const int percent = static_cast<int>(std::min(100.0f, std::floor(a * 100)));
    NodeLookup::Write(DescText, std::to_string(percent) + "%");
    if (Icon) Icon->SetSizeDelta({std::min(kBarWidth, a * kBarWidth), kBarHeight});
}

void Loading::HandOver() {
    StopWatchdog();
    StopAllRoutines();
    IsUpdate = false;
    NetWorkProgress = SceneProgress = TimeProgress = 1;
    ShowProgress();
    LoginRecord().version = Ask(Host().GetVsersionName);
    Ask(Host().HidePic);
    // The tip's tween would otherwise complete and start another one during the switch.
    if (IllustrateText) engine::Tweens::Kill(IllustrateText->node());
    operation->SetAllowSceneActivation(true);
}

void Loading::StopWatchdog() {
    if (watchdog_) StopRoutine(watchdog_);
    watchdog_ = {};
}

void Loading::DownStatusInit() {
    NetworkMgr* net = NetworkMgr::getInstance();
    for (const AssetBundleType type : AssetBundleMgr::kDownloadOrder)
        if (net->GetDownloadAssetBundleData(type).Status == DownloadStatus::Ing)
            net->SetDownloadAssetBundleData(type, DownloadStatus::None);
}

void Loading::IllustrateAnimation() {
    if (!IllustrateText) return;
    NodeLookup::Write(IllustrateText, BackLanuageText(kTipRows[engine::Random::Range(0, static_cast<int>(kTipRows.size()))]));
    engine::Node* tip = IllustrateText->node();
    engine::Tweens::Kill(tip);
    // The tween serves as a 3-second timer: its end calls this method again for another random
    // tip, which may be the same one.
    engine::Tweens::Scale(tip, 1.0f, 3.0f).OnComplete([this] { IllustrateAnimation(); });
}

// Clearing IsUpdate also keeps late answers from triggering HandOver behind the dialog; the
// requests themselves are not cancelled.
void Loading::ShowErrorPanel() {
    StopWatchdog();
    IsUpdate = false;
    if (!Panel) return;
    Panel->node()->SetActive(true);
    Panel->AgainCall = [this] { Jump(); };
    Panel->ShowAni();
}

void Loading::ShowFailPanel() {
    StopWatchdog();
    IsUpdate = false;
    if (!FailPanel) return;
    FailPanel->node()->SetActive(true);
    FailPanel->ShowAni();
}

// Starts the loading scene over. Routines and tweens that call back into this object are ended
// before the new load is asked for.
void Loading::Jump() {
    StopAllRoutines();
    engine::Tweens::KillAll();
    engine::Scenes::Load(kLoadingScene);
}

}  // namespace game
