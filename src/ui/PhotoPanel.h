#pragma once

#include <any>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"
#include "ui/PlotPhotoConfigs.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

// A story picture behind the other panels while a plot runs: an animated skeleton chosen by
// item id. The plot opens and closes it; it has no close button of its own.
class PhotoPanel : public BasePanel {
public:
    static constexpr const char* kName = "PhotoPanel";
    static constexpr const char* kConfigs = "configs/PlotPhotoConfigs";
    // Every tween of the panel carries this id, so a new picture or the close stops the last one.
    static constexpr const char* kTweenId = "PhotoPanel";
    static constexpr int kOwnAnimationPicture = 6031;

    engine::SkeletonAnimation* Figure = nullptr;
    PlotPhotoConfigs Data;

    static const PartTable<PhotoPanel>& Parts();
    void AwakeInit() override;
    // `data` is a boxed item id.
    void Init(const std::any& data) override;
    void SetScalePosition(int id);
    void Animation(int id);
    void ClosePanel();

private:
    bool ShowPicture(int id);
};

}  // namespace game
