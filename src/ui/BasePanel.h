#pragma once

#include <any>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace game {

class CanvasMgr;

// The root component of every panel asset. The manager creates a panel once, keeps it, and
// only ever shows and hides it, so Init must reset whatever the last showing changed.
class BasePanel : public engine::Behaviour {
public:
    engine::Vec3 InitScale{1, 1, 1};
    std::function<void()> hideCall;

    virtual void AwakeInit() {}
    virtual void Init(const std::any& data);
    virtual void ApplicationPause() {}
    virtual void ShowAni(std::function<void()> call = nullptr);
    virtual void HideAni(std::function<void()> call = nullptr);
    virtual void OnClickedCloseBtn();
    // A dialog dims what lies under it with its "black" backdrop while it is the newest one;
    // an overlay that dims nothing says so and is passed over by the backdrop walk.
    virtual bool HasBackdrop() const { return true; }

    void DisableInit();
    void SetLanuage() {}

    // Set by the manager when it creates the panel; the close path reports back to it.
    void SetCanvasMgr(CanvasMgr* mgr);
    CanvasMgr* canvasMgr() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<CanvasMgr> canvasMgr_;
};

}  // namespace game
