/*
 * Shows one story picture per opening. AwakeInit finds the figure and loads the configuration;
 * each Init then stops the previous run, swaps in the picture's skeleton, places it and starts its
 * animation. The figure is made transparent while this happens, and Animation brings it back.
 * Without a figure node the steps return early and nothing is drawn.
 */
#include "ui/PhotoPanel.h"

#include <map>
#include <memory>
#include <string>

#include "core/ConfigAsset.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kFigurePath = "Figure";
constexpr float kHiddenSeconds = 0.2f;
constexpr float kShowSeconds = 1;
constexpr float kStandSeconds = 2;
constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 650;
constexpr float kOffsetPerScale = -27;
constexpr float kRaise = 20;
const engine::Vec3 kOwnAnimationPlace{-212, -52, 0};

// Pictures are shared between openings; a path that does not load stays null.
std::shared_ptr<const engine::SkeletonData> Picture(const std::string& path) {
    // Keyed by path for the life of the program. A failed load leaves its null entry behind, so
    // that path is neither read nor logged here again.
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> loaded;
    auto [it, added] = loaded.try_emplace(path);
    if (!added) return it->second;
    const auto text = engine::Resources::LoadText(path);
    if (text) it->second = engine::SkeletonData::Parse(*text, path);
    if (!it->second) engine::Log::Error("PhotoPanel: the picture ", path, " is missing or unreadable");
    return it->second;
}

}  // namespace

const PartTable<PhotoPanel>& PhotoPanel::Parts() {
    static const PartTable<PhotoPanel> table(kName, {PathPart<PhotoPanel>(kFigurePath)});
    return table;
}

void PhotoPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (engine::Node* figure = node()->Find(kFigurePath)) {
        Figure = figure->GetComponent<engine::SkeletonAnimation>();
        if (!Figure) Figure = figure->AddComponent<engine::SkeletonAnimation>();
    }
    Data = LoadConfigAsset<PlotPhotoConfigs>(kConfigs);
}

void PhotoPanel::Init(const std::any& data) {
    engine::Tweens::Kill(kTweenId);
    // The old sequence has to go first, or its pending callbacks would switch the new picture to
    // "show" or "stand" at the wrong moment.
    if (Figure) engine::Tweens::Kill(Figure->node());
    // The pointer form of any_cast yields null instead of throwing, and it matches only an exact
    // int, not a long or an enum.
    const int* id = std::any_cast<int>(&data);
    if (!id) return engine::Log::Error("PhotoPanel: opened without a picture id; nothing shows");
    if (!ShowPicture(*id)) return;
    SetScalePosition(*id);
    Animation(*id);
}

// A picture the configuration lacks stays invisible; the plot that asked goes on without it.
bool PhotoPanel::ShowPicture(int id) {
    if (!Figure) return false;
    // Alpha 0 hides the figure before its data changes; on failure it simply stays that way.
    Figure->SetColor({1, 1, 1, 0});
    const PlotPhotoItemsConfigs* entry = Data.Find(id);
    const auto picture = entry ? Picture(entry->Asset) : nullptr;
    if (!picture) {
        engine::Log::Error("PhotoPanel: no picture ", id, " in ", kConfigs, "; nothing shows");
        Figure->ClearTracks();
        Figure->SetSkeletonData(nullptr);
        return false;
    }
    Figure->SetSkeletonData(picture);
    UtilTools::RefreshSkeletonAttachments(Figure, "default");
    return true;
}

void PhotoPanel::SetScalePosition(int id) {
    if (!Figure) return;
    engine::Node* figure = Figure->node();
    if (id == kOwnAnimationPicture) return figure->SetLocalPosition(kOwnAnimationPlace);
    const CanvasMgr* mgr = canvasMgr();
    // Without a manager the design size stands in, which gives scale 1 and an x offset of -27.
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{kDesignWidth, kDesignHeight};
    const float byWidth = size.x / kDesignWidth;
    // Scales by width unless the scaled design height would reach or exceed the canvas height on a
    // canvas wider than 750. A 1500 by 1400 canvas gives 2, since 1300 is below 1400; a 1000 by
    // 800 one would need about 867, so it takes 800 / 650, about 1.23.
    const float s = size.x <= kDesignWidth || byWidth * kDesignHeight < size.y ? byWidth : size.y / kDesignHeight;
    figure->SetLocalScale({s, s, s});
    figure->SetLocalPosition({kOffsetPerScale * s, kRaise, 0});
}

void PhotoPanel::Animation(int id) {
    if (!Figure) return;
    if (id == kOwnAnimationPicture) {
        Figure->SetAnimation(0, "6031-plot-6031", false);
        Figure->SetColor(engine::Color::White());
        return;
    }
    // The callbacks run later, when the figure may be gone, so they hold a handle and test it
    // rather than keep the raw pointer.
    const engine::Handle<engine::SkeletonAnimation> figure = Figure->handle<engine::SkeletonAnimation>();
    // The figure appears with "show" at 0.2 s, changes to "stand" at 1.2 s, and the sequence ends
    // at 3.2 s.
    engine::Tweens::Sequence()
        .AppendInterval(kHiddenSeconds)
        .AppendCallback([figure] {
            if (!figure) return;
            figure->SetColor(engine::Color::White());
            figure->SetAnimation(0, "show", false);
        })
        .AppendInterval(kShowSeconds)
        .AppendCallback([figure] {
            if (figure) figure->SetAnimation(0, "stand", false);
        })
        .AppendInterval(kStandSeconds)
        .SetId(kTweenId);
}

void PhotoPanel::ClosePanel() {
    // Killed before hiding, so no waiting callback starts an animation on the closed panel.
    engine::Tweens::Kill(kTweenId);
    if (Figure) Figure->SetColor(engine::Color::White());
    node()->SetActive(false);
}

}  // namespace game
