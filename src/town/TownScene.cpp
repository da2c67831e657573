/*
 * Assembles the town's node tree in code and prefabs and gives access to its main parts. Build
 * creates the root, then the camera group, the ground, the scene group and finally the canvas; the
 * managers are linked to one another by handles as they are made. The camera and canvas are later
 * found by their path under the root, so the node names used here are part of the contract.
 */
#include "town/TownScene.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/DragCamera.h"
#include "town/PinchCameraSize.h"
#include "town/PlotCreateGoodConfig.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

void MakeCamera(engine::Node& root) {
    engine::Node* cameraNode = root.AddChild("MainCamera");
    // The tag marks this node as the main camera; the manager below receives its camera and drag
    // components as handles.
    cameraNode->SetTag(engine::Camera::kMainTag);
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    auto* drag = cameraNode->AddComponent<DragCamera>();
    engine::Node* managerNode = root.AddChild("CameraMgr");
    auto* mgr = managerNode->AddComponent<CameraMgr>();
    mgr->MainCamera = camera->handle<engine::Camera>();
    mgr->DragMgr = drag->handle<DragCamera>();
    // Only a bare node is made here; no camera component is added to it.
    mgr->UiCamera = root.AddChild("UiCamera")->handle();
    managerNode->AddComponent<PinchCameraSize>()->CameraMgr = mgr->handle<CameraMgr>();
}

void MakeScene(engine::Node& root) {
    engine::Node* sceneNode = root.AddChild("SceneMgr");
    auto* scene = sceneNode->AddComponent<SceneMgr>();
    scene->EffectParent = sceneNode->AddChild("EffectParent")->handle();
    // Stores a pointer, not a copy, so the shipped config has to outlive the scene manager.
    scene->BuildData = &PlotCreateGoodConfig::Shipped();
    // Instantiate can yield null, in which case Replacement keeps its initial value and the rest
    // of the scene is still built.
    if (engine::Node* button = engine::Resources::Instantiate("prefab/Replacement", sceneNode))
        scene->Replacement = button->handle();
    engine::Resources::Instantiate("prefab/SignBoard", sceneNode);
    scene->Temporary = sceneNode->AddChild("Temporary")->handle();
    engine::Node* goose = sceneNode->AddChild("CatchGoose");
    // Switched off before the prefab is added, so its content starts under an inactive parent and
    // does not show.
    goose->SetActive(false);
    engine::Resources::Instantiate("prefab/catchGoose", goose);
    scene->CatchGoose = goose->handle();
    scene->Build = root.AddChild("Build")->AddComponent<BuildMgr>()->handle<BuildMgr>();
    root.AddChild("RoleMgr")->AddComponent<RoleMgr>();
    // Binds last, once the nodes under the scene node exist to be looked up.
    SceneMgr::Parts().Bind(*scene, *sceneNode);
}

// Under the game canvas (sorting order 0), so the town's widgets never cover a panel.
void MakeCanvas(engine::Node& root) {
    auto* canvas = root.AddChild(TownScene::kCanvasName)->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetSortingOrder(-1);
}

}  // namespace

engine::Node* TownScene::Build() {
    // A second call returns the existing root, so no duplicate managers or cameras are made.
    if (engine::Node* existing = engine::World::Get().Find(kRootName)) return existing;
    engine::Node* root = engine::Node::Create(kRootName);
    MakeCamera(*root);
    // The sections' ground, behind the buildings; a picture only, nothing touches it.
    engine::Resources::Instantiate("prefab/TownGround", root);
    MakeScene(*root);
    MakeCanvas(*root);
    return root;
}

// Looks up "town/CameraMgr" on each call and gives null while the town has not been built.
CameraMgr* TownScene::Camera() {
    engine::Node* n = engine::World::Get().Find(std::string(kRootName) + "/CameraMgr");
    return n ? n->GetComponent<CameraMgr>() : nullptr;
}

SceneMgr* TownScene::Scene() { return SceneMgr::getInstance(); }

engine::Node* TownScene::Canvas() { return engine::World::Get().Find(std::string(kRootName) + "/" + kCanvasName); }

}  // namespace game
