#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One cell of the shooter's board: its background (the marker's row and column stand out), its
// piece, and its own animations: the walk's highlight, the landing's flashes, the hit look and
// the refill's scale-in. The last two hand back to the panel.
class FortuneItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/FortuneItem";
    static constexpr int kAllClearCaptionRow = 3065;

    engine::Image* Bg = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* DescText = nullptr;
    engine::Image* Mask = nullptr;
    int Type = 0;
    int Index = 0;

    void Awake() override;
    void Init(int type);
    void EventInit();
    void ChooseAnimation(std::function<void()> call, float time);
    void ChangeAfterSelection();
    void ChangeBgAndIcon();
    void ScaleAnimation(int type);

private:
    void ResetMask();
    void SetBg(const char* sprite);
    void Flash(int left);
};

}  // namespace game
