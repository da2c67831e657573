#include "town/TownRegistry.h"

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AnimationClip.h"
#include "engine/ClipPlayer.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/TouchBox.h"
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
#include "town/SpineItem.h"
#include "town/TownJson.h"
#include "town/William.h"
#include "town/Zoya.h"

namespace game {
namespace {

using json = nlohmann::json;

std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> cache;
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = engine::Resources::LoadText(path);
    auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr;
    if (!data) engine::Log::Error("Town: skeleton '", path, "' is missing or unreadable");
    cache[path] = data;
    return data;
}

void ReadBuildItem(engine::Node& n, const json& j) {
    auto* b = n.AddComponent<BuildItemMgr>();
    TownJson::Read(j, "ItemId", b->ItemId);
    TownJson::Read(j, "FocusPos", b->FocusPos);
    TownJson::Read(j, "FieldOfView", b->FieldOfView);
    TownJson::Read(j, "IsEffect", b->IsEffect);
    TownJson::Read(j, "EffectIndex", b->EffectIndex);
    TownJson::Read(j, "IsUnlockEffect", b->IsUnlockEffect);
    TownJson::Read(j, "UseSpine", b->UseSpine);
    TownJson::Read(j, "DisplayAnimation", b->DisplayAnimation);
    TownJson::Read(j, "DisappearAnimation", b->DisappearAnimation);
    TownJson::Read(j, "DelayAnimation", b->DelayAnimation);
    TownJson::Read(j, "MisssionId", b->MisssionId);
    TownJson::Read(j, "ChangeAnimation", b->ChangeAnimation);
    TownJson::Read(j, "DisappearMissionId", b->DisappearMissionId);
}

void ReadSpineItem(engine::Node& n, const json& j) {
    std::string skeleton;
    TownJson::Read(j, "skeleton", skeleton);
    if (!skeleton.empty()) n.AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(Skeleton(skeleton));
    auto* s = n.AddComponent<SpineItem>();
    TownJson::Read(j, "IsLoopAnimation", s->IsLoopAnimation);
    TownJson::Read(j, "IsCall", s->IsCall);
    TownJson::Read(j, "BoundsCenter", s->BoundsCenter);
    TownJson::Read(j, "BoundsSize", s->BoundsSize);
}

void ReadTouchBox(engine::Node& n, const json& j) {
    auto* t = n.AddComponent<engine::TouchBox>();
    TownJson::Read(j, "center", t->center);
    TownJson::Read(j, "size", t->size);
}

void ReadClipPlayer(engine::Node& n, const json& j) {
    auto* player = n.AddComponent<engine::ClipPlayer>();
    for (const auto& c : TownJson::Array(j, "clips")) {
        std::string name;
        float length = 1;
        bool loop = false;
        TownJson::Read(c, "name", name);
        TownJson::Read(c, "length", length);
        TownJson::Read(c, "loop", loop);
        if (name.empty() || !(length >= 0)) continue;
        const auto wrap = loop ? engine::AnimationClip::WrapMode::Loop : engine::AnimationClip::WrapMode::Once;
        player->AddClip(std::make_shared<engine::AnimationClip>(name, length, 60.0f, wrap), name);
    }
}

template <class T>
void RegisterRole(const char* type) {
    engine::ComponentRegistry::Register(type, [](engine::Node& n, const json& j) {
        auto* r = n.AddComponent<T>();
        TownJson::Read(j, "TalkPosition", r->TalkPosition);
        TownJson::Read(j, "DialoguePosition", r->DialoguePosition);
        TownJson::Read(j, "BubblePosition", r->BubblePosition);
        TownJson::Read(j, "AnimationId", r->AnimationId);
        TownJson::Read(j, "AnimationList", r->AnimationList);
    });
}

}  // namespace

void TownRegistry::Register() {
    engine::ComponentRegistry::Register("BuildItemMgr", ReadBuildItem);
    engine::ComponentRegistry::Register("SpineItem", ReadSpineItem);
    engine::ComponentRegistry::Register("TouchBox", ReadTouchBox);
    engine::ComponentRegistry::Register("ClipPlayer", ReadClipPlayer);
    engine::ComponentRegistry::Register("PlotMask", [](engine::Node& n, const json&) { n.AddComponent<PlotMask>(); });
    engine::ComponentRegistry::Register("Repair", [](engine::Node& n, const json&) { n.AddComponent<Repair>(); });
    RegisterRole<Queen>("Queen");
    RegisterRole<Feier>("Feier");
    RegisterRole<Jacob>("Jacob");
    RegisterRole<Paul>("Paul");
    RegisterRole<William>("William");
    RegisterRole<Mistress>("Mistress");
    RegisterRole<Esme>("Esme");
    RegisterRole<Donkey>("Donkey");
    RegisterRole<Pete>("Pete");
    RegisterRole<Anna>("Anna");
    RegisterRole<Bailey>("Bailey");
    RegisterRole<Bao>("Bao");
    RegisterRole<Cahors>("Cahors");
    RegisterRole<Chef>("Chef");
    RegisterRole<Cooper>("Cooper");
    RegisterRole<BadCop>("BadCop");
    RegisterRole<Hooligan>("Hooligan");
    RegisterRole<Brixley>("Brixley");
    RegisterRole<Cat>("Cat");
    RegisterRole<Zoya>("Zoya");
    RegisterRole<Olivia>("Olivia");
}

}  // namespace game
