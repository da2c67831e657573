#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/EngineReset.h"
#include "app/FrameLoop.h"
#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace bench {

// The game canvas with its panel manager and top bar, every subsystem registered, on a data
// folder of its own; the story is marked as playing so no pop-up opens by itself. Everything
// is taken down with the object.
class BenchCanvas {
public:
    BenchCanvas() {
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        app::ResetEngineServices();
        loop = std::make_unique<app::FrameLoop>(1767225600.0);
        std::filesystem::create_directories(dir_);
        engine::Prefs::Open(dir_);
        game::PlayerDataManager::Reset();
        engine::RegisterUiComponents();
        game::InstallSubsystems();
        engine::Canvas::SetScreenSize({1080, 1920});
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        mgr = canvas->AddComponent<game::CanvasMgr>();
        mgr->IsPlot = true;
        hud = engine::Resources::Instantiate("panel/Interface", canvas)->AddComponent<game::Interface>();
        hud->SetCanvasMgr(mgr);
    }
    ~BenchCanvas() {
        app::ResetEngineServices();
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    BenchCanvas(const BenchCanvas&) = delete;
    BenchCanvas& operator=(const BenchCanvas&) = delete;

    std::unique_ptr<app::FrameLoop> loop;
    game::CanvasMgr* mgr = nullptr;
    game::Interface* hud = nullptr;

private:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("mergegame-bench-" + std::to_string(std::random_device{}()));
};

}  // namespace bench
