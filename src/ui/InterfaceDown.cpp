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

template <class T>
engine::Handle<T> Part(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (!component) {
        engine::Log::Error("InterfaceDown: '", path, "' is missing from the widget");
        return {};
    }
    return component->template handle<T>();
}

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Fill(const engine::Handle<engine::Image>& image, float value) {
    if (image) image->SetFillAmount(value);
}

std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

InterfaceDown* InterfaceDown::Instance() { return instance_.get(); }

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
    instance_ = handle<InterfaceDown>();
    ProgressText = Part<engine::Text>(node(), "ProgressText");
    SpeedText = Part<engine::Text>(node(), "SpeedText");
    CountText = Part<engine::Text>(node(), "CountText");
    Icon = Part<engine::Image>(node(), "Icon");
}

void InterfaceDown::AttachSceneDown(engine::Node* town) {
    engine::Node* root = engine::Resources::Instantiate(kScenePrefab, town);
    if (!root) {
        engine::Log::Error("InterfaceDown: ", kScenePrefab, " is missing; the town shows no download widget");
        return;
    }
    SceneDown = root->handle();
    SceneProgressText = Part<engine::Text>(root, "SceneProgressText");
    SceneSpeedText = Part<engine::Text>(root, "SceneSpeedText");
    SceneCountText = Part<engine::Text>(root, "SceneCountText");
    SceneIcon = Part<engine::Image>(root, "SceneIcon");
    Write(SceneProgressText, TextOf(ProgressText));
    Write(SceneSpeedText, TextOf(SpeedText));
    Write(SceneCountText, TextOf(CountText));
    Fill(SceneIcon, Icon ? Icon->fillAmount() : 0.0f);
    root->SetActive(IsShown());
}

void InterfaceDown::SetStatus(bool status) {
    // The last file may end between two frames; it is shown whole before the widget hides.
    if (!status) FollowDownload();
    node()->SetActive(status);
    if (SceneDown) SceneDown->SetActive(status);
}

bool InterfaceDown::IsShown() const { return node()->activeSelf(); }

void InterfaceDown::Update() {
    if (IsShown()) FollowDownload();
}

void InterfaceDown::FollowDownload() {
    const float fraction = NetworkMgr::getInstance()->DownloadFraction;
    if (fraction == shownFraction_) return;
    shownFraction_ = fraction;
    UpdateProgress(fraction);
}

void InterfaceDown::UpdateProgress(float value) {
    const std::string text = PercentText(value);
    Write(ProgressText, text);
    Fill(Icon, value);
    Write(SceneProgressText, text);
    Fill(SceneIcon, value);
}

void InterfaceDown::UpdateSpeed(const std::string& str) {
    Write(SpeedText, str);
    Write(SceneSpeedText, str);
}

void InterfaceDown::UpdateCount(int value) {
    const std::string text = CountOf(value);
    Write(CountText, text);
    Write(SceneCountText, text);
}

std::string InterfaceDown::PercentText(float value) {
    // In float, as the widget always did: 0.999 reads 99, 1 reads 100.
    const float percent = std::isfinite(value) ? std::floor(value * 100.0f) : 0.0f;
    return std::to_string(static_cast<int>(std::clamp(percent, -1.0e9f, 1.0e9f))) + "%";
}

std::string InterfaceDown::CountOf(int value) { return std::to_string(value) + "/" + std::to_string(ConfigMgr::BundleCount); }

}  // namespace game
