#pragma once

#include "engine/NodeRef.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control. In a group, turning one on turns the others off, and the one that is
// on cannot be clicked off unless the group allows it. Its check graphic is enabled while on.
class Toggle : public Selectable {
public:
    Toggle();
    Toggle(const Toggle& other);  // listeners stay with the original; referenced nodes are found again

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The group on the node a path leads to, e.g. ".." for the parent (see NodeRef).
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    void SetGroupPath(std::string path);
    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    void SetGraphicPath(std::string path);
    Signal<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;
    void JoinGroup();

    bool isOn_ = false;
    NodeRef group_;
    NodeRef graphic_;
    Signal<bool> onValueChanged_;
};

}  // namespace engine
