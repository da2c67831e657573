/*
 * Shows the download's progress on a HUD widget and, once AttachSceneDown has run, on a second one
 * in the town. While the HUD widget is visible, Update polls the fraction in NetworkMgr and
 * redraws on a change; speed and count arrive through their own calls. Both widgets are written
 * together, and the HUD one is the reference for text and visibility when the town's is attached.
 */
#include "ui/InterfaceDown.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigMgr.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "net/NetworkMgr.h"

namespace game {
namespace {

std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

const PartTable<InterfaceDown>& InterfaceDown::Parts() {
    static const PartTable<InterfaceDown> table("InterfaceDown", {
        HandlePart("ProgressText", &InterfaceDown::ProgressText, PartKind::Text),
        HandlePart("SpeedText", &InterfaceDown::SpeedText, PartKind::Text),
        HandlePart("CountText", &InterfaceDown::CountText, PartKind::Text),
        HandlePart("Icon", &InterfaceDown::Icon, PartKind::Image),
    });
    return table;
}

// Separate from Parts because the town's widget is another prefab, bound later against its own
// root.
const PartTable<InterfaceDown>& InterfaceDown::SceneParts() {
    static const PartTable<InterfaceDown> table("InterfaceDown", {
        HandlePart("SceneProgressText", &InterfaceDown::SceneProgressText, PartKind::Text),
        HandlePart("SceneSpeedText", &InterfaceDown::SceneSpeedText, PartKind::Text),
        HandlePart("SceneCountText", &InterfaceDown::SceneCountText, PartKind::Text),
        HandlePart("SceneIcon", &InterfaceDown::SceneIcon, PartKind::Image),
    });
    return table;
}

InterfaceDown* InterfaceDown::Create(engine::Node* hud) {
    engine::Node* root = engine::Resources::Instantiate(kPrefab, hud);
    if (!root) {
        engine::Log::Error("InterfaceDown: ", kPrefab, " is missing; no download widget");
        return nullptr;
    }
    auto* widget = root->AddComponent<InterfaceDown>();
    widget->SetStatus(false);
    return widget;
}

void InterfaceDown::Awake() {
    Singleton<InterfaceDown>::Awake();
    Parts().Bind(*this, *node());
}

void InterfaceDown::AttachSceneDown(engine::Node* town) {
    engine::Node* root = engine::Resources::Instantiate(kScenePrefab, town);
    if (!root) {
        engine::Log::Error("InterfaceDown: ", kScenePrefab, " is missing; the town shows no download widget");
        return;
    }
    SceneDown = root->handle();
    SceneParts().Bind(*this, *root);
    // Later writes come only with new values, and an unchanged fraction is skipped, so the new
    // widget copies what the HUD shows now instead of keeping its prefab content until the next
    // change.
    NodeLookup::Write(SceneProgressText.get(), TextOf(ProgressText));
    NodeLookup::Write(SceneSpeedText.get(), TextOf(SpeedText));
    NodeLookup::Write(SceneCountText.get(), TextOf(CountText));
    NodeLookup::Fill(SceneIcon.get(), Icon ? Icon->fillAmount() : 0.0f);
    // The town's widget may be attached in the middle of a download or with none running, so it
    // takes over the current visibility.
    root->SetActive(IsShown());
}

void InterfaceDown::SetStatus(bool status) {
    // The last file may end between two frames; it is shown whole before the widget hides.
    if (!status) FollowDownload();
    // Hiding this node also ends the polling, since Update checks IsShown.
    node()->SetActive(status);
    if (SceneDown) SceneDown->SetActive(status);
}

bool InterfaceDown::IsShown() const { return node()->activeSelf(); }

void InterfaceDown::Update() {
    if (IsShown()) FollowDownload();
}

void InterfaceDown::FollowDownload() {
    const float fraction = NetworkMgr::getInstance()->DownloadFraction;
    // An exact comparison is enough: it only spares rebuilding the text while the stored value
    // stays the same.
    if (fraction == shownFraction_) return;
    shownFraction_ = fraction;
    UpdateProgress(fraction);
}

void InterfaceDown::UpdateProgress(float value) {
    const std::string text = PercentText(value);
    NodeLookup::Write(ProgressText.get(), text);
    NodeLookup::Fill(Icon.get(), value);
    NodeLookup::Write(SceneProgressText.get(), text);
    NodeLookup::Fill(SceneIcon.get(), value);
}

void InterfaceDown::UpdateSpeed(const std::string& str) {
    NodeLookup::Write(SpeedText.get(), str);
    NodeLookup::Write(SceneSpeedText.get(), str);
}

void InterfaceDown::UpdateCount(int value) {
    const std::string text = CountOf(value);
    NodeLookup::Write(CountText.get(), text);
    NodeLookup::Write(SceneCountText.get(), text);
}

std::string InterfaceDown::PercentText(float value) {
    // In float, as the widget always did: 0.999 reads 99, 1 reads 100.
    const float percent = std::isfinite(value) ? std::floor(value * 100.0f) : 0.0f;
    // The clamp keeps the cast within int, as converting a float outside that range is undefined.
    // It does not limit the text to 100: 0.5 reads 50%, 1.5 reads 150%, and NaN or infinity reads
    // 0%.
    return std::to_string(static_cast<int>(std::clamp(percent, -1.0e9f, 1.0e9f))) + "%";
}

// With a BundleCount of 12, a value of 3 reads 3/12.
std::string InterfaceDown::CountOf(int value) { return std::to_string(value) + "/" + std::to_string(ConfigMgr::BundleCount); }

}  // namespace game
