/*
 * Makes a canvas-sized render texture and hands it to both ends: the camera on this node draws
 * into it and the shared material samples it. Awake finds the two ends, so it must run before
 * Init, which skips whichever is missing.
 */
#include "events/drizo/DrizoCameraMgr.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"
#include "ui/CanvasMgr.h"

namespace game {

void DrizoCameraMgr::Awake() {
    DrizoCamera = node()->GetComponent<engine::Camera>();
    TextureWithShader = engine::Material::Shared(kMaterial);
}

void DrizoCameraMgr::Init() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // With no canvas manager the size falls back to 1080 x 1920.
    const engine::Vec2 canvas = mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
    TextureRenderer = engine::RenderTexture::Make(static_cast<int>(std::floor(canvas.x)), static_cast<int>(std::floor(canvas.y)), kDepthBits,
                                                  engine::RenderTexture::Format::ARGB32);
    if (DrizoCamera) DrizoCamera->SetTargetTexture(TextureRenderer);
    if (TextureWithShader) TextureWithShader->SetTexture("_MainTex", TextureRenderer->name());
}

}  // namespace game
