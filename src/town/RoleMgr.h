#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/CharacterType.h"
#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "town/MissionRoleData.h"

namespace engine {
class AssetBundle;
class Node;
}  // namespace engine

namespace game {

class RoleBase;
struct CharacterConfigs;

// Owns the story characters of the town: creates each one the first time it is needed (from
// "Role/<Name>" or the downloaded role bundle), places the unlocked ones at idle poses and
// stops, shows, hides and re-skins them for plots, dialogue and the skin panel.
class RoleMgr : public Singleton<RoleMgr> {
public:
    using TypeCall = std::function<void(CharacterType)>;
    static constexpr int kRoleCount = 25;
    // Bundle count needed to make a bundle character at once, and in the background (above).
    static constexpr int kBundleAtOnce = 2;
    static constexpr int kBundleInBackground = 2;

    engine::Handle<RoleBase> Queen, Feier, Jacob, Paul, William, Mistress, Esme, Pete, Anna, Cahors, Chef, Cooper,
        BadCop, Bailey, Donkey, Hooligan, Brixley, Cat, Bao, Zoya, Olivia;
    // The configuration that decides who stands in the town; the shipped one by default.
    const CharacterConfigs* RoleData = nullptr;
    void Awake() override;

    static const std::array<CharacterType, kRoleCount>& BackAllRoleType();
    std::array<RoleBase*, kRoleCount> BackAllRoleScript() const;
    RoleBase* BackRole(CharacterType type, bool state);
    RoleBase* UpdateCharacter(CharacterType type);
    void AsyncUpdateCharacter(CharacterType type, TypeCall call);
    void SetRoleDelay();
    void PlotPlayBegin();
    void PlotPlayBegin(const std::vector<MissionRoleData>& list);
    void PlotRoleDisapper(bool status);
    void PlotPlayFinish(bool state);
    void KillAllCall();
    void RoleDialogue(CharacterType type);
    void HideAllDialogue();
    void ReplacementSkin(CharacterType type);
    std::shared_ptr<const engine::Node> GetRolePrefab(const std::string& name);
    // The template the town makes the character from, for a figure shown elsewhere; null when
    // it is not loaded.
    std::shared_ptr<const engine::Node> FigureTemplate(CharacterType type);
    std::shared_ptr<engine::AssetBundle> GetRoleBundle();

private:
    struct Entry;
    static const Entry* Find(CharacterType type);
    static int BundleCount();
    RoleBase* Adopt(const Entry& entry, const engine::Node& tmpl);
    std::shared_ptr<const engine::Node> Template(const Entry& entry);
    engine::Routine AsyncUpdate(const Entry& entry, TypeCall call);
    const CharacterConfigs& Configs() const;
};

}  // namespace game
