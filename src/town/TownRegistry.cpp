/*
 * Connects the type names used in town assets to the code that builds the matching components on a
 * node. Most types are registered for plain field reading, while spine items, clip players and
 * cameras get reader functions because they need extra setup. Those readers parse an entry into
 * small structs or values, then add and configure the component. Skeleton data is parsed once per
 * path and shared between the items that name it.
 */
#include "town/TownRegistry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AnimationClip.h"
#include "engine/Camera.h"
#include "engine/ClipPlayer.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/TouchBox.h"
#include "engine/WorldImage.h"
#include "town/Anna.h"
#include "town/BadCop.h"
#include "town/Bailey.h"
#include "town/Bao.h"
#include "town/Brixley.h"
#include "town/BuildItemMgr.h"
#include "town/Cahors.h"
#include "town/Cat.h"
#include "town/Chef.h"
#include "town/Cooper.h"
#include "town/Donkey.h"
#include "town/Esme.h"
#include "town/Feier.h"
#include "town/Hooligan.h"
#include "town/Jacob.h"
#include "town/Mistress.h"
#include "town/Olivia.h"
#include "town/Paul.h"
#include "town/Pete.h"
#include "town/PlotMask.h"
#include "town/Queen.h"
#include "town/Repair.h"
#include "town/ReplacementPanel.h"
#include "town/SkinPanel.h"
#include "town/SpineItem.h"
#include "town/William.h"
#include "town/Zoya.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

using json = nlohmann::json;

// A failed load is cached as null too, so a bad path logs its error once and later requests
// quietly get null without reading the file again. Entries stay for the life of the program, and
// items naming the same path share one parsed object.
std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> cache;
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Error("Town: skeleton '", path, "' is missing or unreadable");
    cache[path] = data;
    return data;
}

// The skeleton a SpineItem entry names; it is set up before the item that plays it.
struct SkeletonEntry {
    std::string skeleton;
    template <class V>
    void Fields(V& v) {
        v("skeleton", skeleton);
    }
};

// Reads the same JSON object twice: first for the skeleton path, then for the item's own fields.
// An entry without a skeleton still gets its SpineItem, but no SkeletonAnimation is added here.
void ReadSpineItem(engine::Node& n, const json& j) {
    SkeletonEntry entry;
    engine::ComponentRegistry::ReadFields("SpineItem", j, entry);
    if (!entry.skeleton.empty())
        n.AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(Skeleton(entry.skeleton));
    engine::ComponentRegistry::ReadFields("SpineItem", j, *n.AddComponent<SpineItem>());
}

// One timed call inside a clip. The empty default function marks an event as unusable, and
// ReadClipPlayer leaves such events out.
struct ClipEventEntry {
    float time = 0;
    std::string function;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("function", function);
    }
};

// One clip as written in the asset. A clip that gives no length lasts 1 and plays once; one with
// no name is skipped, since the name is also the key it is added under.
struct ClipEntry {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipEventEntry> events;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("events", events);
    }
};

// Holds the whole clip list of an entry, so that parsing is finished before any clip is built.
struct ClipPlayerEntry {
    std::vector<ClipEntry> clips;
    template <class V>
    void Fields(V& v) {
        v("clips", clips);
    }
};

void ReadClipPlayer(engine::Node& n, const json& j) {
    auto* player = n.AddComponent<engine::ClipPlayer>();
    ClipPlayerEntry entry;
    engine::ComponentRegistry::ReadFields("ClipPlayer", j, entry);
    for (const ClipEntry& c : entry.clips) {
        // Written as a negated comparison so that a NaN length is rejected along with negative
        // ones. A length of zero is accepted.
        if (c.name.empty() || !(c.length >= 0)) continue;
        const auto wrap = c.loop ? engine::AnimationClip::WrapMode::Loop : engine::AnimationClip::WrapMode::Once;
        auto clip = std::make_shared<engine::AnimationClip>(c.name, c.length, 60.0f, wrap);
        // Both ends of the clip are allowed: with length 2, an event at 0 or 2 is kept and one at
        // 2.5 is dropped. A dropped event does not affect the rest of the clip.
        for (const ClipEventEntry& e : c.events)
            if (!e.function.empty() && e.time >= 0 && e.time <= c.length) clip->AddEvent({e.time, e.function, {}});
        // The events are added before this point because the clip pointer is moved into the player
        // here.
        player->AddClip(std::move(clip), c.name);
    }
}

}  // namespace

// The strings are the type names that assets use, so changing one here means changing every asset
// entry that carries it.
void TownRegistry::Register() {
    engine::ComponentRegistry::RegisterFields<BuildItemMgr>("BuildItemMgr");
    // Needs its own reader because the skeleton belongs to a second component that must be added
    // first.
    engine::ComponentRegistry::Register("SpineItem", ReadSpineItem);
    engine::ComponentRegistry::RegisterFields<engine::TouchBox>("TouchBox");
    engine::ComponentRegistry::RegisterFields<engine::WorldImage>("WorldImage");
    // The bodies and the own view of an event's world object in the town.
    engine::ComponentRegistry::RegisterFields<engine::Body3D>("Body3D");
    engine::ComponentRegistry::Register("Camera", [](engine::Node& node, const nlohmann::json& entry) {
        auto* camera = node.AddComponent<engine::Camera>();
        // Passing the camera's current value as the fallback means an absent key leaves the new
        // component's own setting in place.
        camera->SetOrthographicSize(entry.value("orthographicSize", camera->orthographicSize()));
        camera->SetDepth(entry.value("depth", camera->depth()));
    });
    engine::ComponentRegistry::Register("ClipPlayer", ReadClipPlayer);
    PanelRegistry::RegisterComponent<PlotMask>("PlotMask");
    PanelRegistry::RegisterComponent<Repair>("Repair");
    // Panels register under their class's kName, so a renamed panel follows its constant, unlike
    // the literal names around it.
    PanelRegistry::RegisterPanel<SkinPanel>(SkinPanel::kName);
    PanelRegistry::RegisterPanel<ReplacementPanel>(ReplacementPanel::kName);
    // From here on come the town figures, one line each under the class's own name. A new figure
    // needs a line here before an asset can name it.
    engine::ComponentRegistry::RegisterFields<Queen>("Queen");
    engine::ComponentRegistry::RegisterFields<Feier>("Feier");
    engine::ComponentRegistry::RegisterFields<Jacob>("Jacob");
    engine::ComponentRegistry::RegisterFields<Paul>("Paul");
    engine::ComponentRegistry::RegisterFields<William>("William");
    engine::ComponentRegistry::RegisterFields<Mistress>("Mistress");
    engine::ComponentRegistry::RegisterFields<Esme>("Esme");
    engine::ComponentRegistry::RegisterFields<Donkey>("Donkey");
    engine::ComponentRegistry::RegisterFields<Pete>("Pete");
    engine::ComponentRegistry::RegisterFields<Anna>("Anna");
    engine::ComponentRegistry::RegisterFields<Bailey>("Bailey");
    engine::ComponentRegistry::RegisterFields<Bao>("Bao");
    engine::ComponentRegistry::RegisterFields<Cahors>("Cahors");
    engine::ComponentRegistry::RegisterFields<Chef>("Chef");
    engine::ComponentRegistry::RegisterFields<Cooper>("Cooper");
    engine::ComponentRegistry::RegisterFields<BadCop>("BadCop");
    engine::ComponentRegistry::RegisterFields<Hooligan>("Hooligan");
    engine::ComponentRegistry::RegisterFields<Brixley>("Brixley");
    engine::ComponentRegistry::RegisterFields<Cat>("Cat");
    engine::ComponentRegistry::RegisterFields<Zoya>("Zoya");
    engine::ComponentRegistry::RegisterFields<Olivia>("Olivia");
}

}  // namespace game
