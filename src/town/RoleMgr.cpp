/*
 * Creates town characters on demand and passes town-wide orders on to them. A static table ties
 * each type to its handle, its asset name and its source, and both the immediate and the
 * background path end in Adopt, which fills the handle. Group calls walk BackAllRoleScript and
 * skip the empty slots. SetRoleDelay puts the unlocked characters at idle poses, and
 * PlotPlayFinish runs it to refill the town after hiding everyone.
 */
#include "town/RoleMgr.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "town/CharacterConfigs.h"
#include "town/RoleBase.h"
#include "town/TownBundles.h"

namespace game {

// One creatable character. The member pointer lets the shared code read and fill that character's
// own handle.
struct RoleMgr::Entry {
    CharacterType type;
    engine::Handle<RoleBase> RoleMgr::*field;
    const char* name;  // "Role/<name>" or the role bundle's asset
    bool bundle;
};

namespace {

bool Completed(int missionId) {
    const auto& done = RecordOf(Player().MissionData).CompleteList;
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

}  // namespace

// Gives null for a type without a row. Rows are static, so pointers and references to them stay
// valid, which AsyncUpdate relies on across its waits.
const RoleMgr::Entry* RoleMgr::Find(CharacterType type) {
    using C = CharacterType;
    static const Entry kEntries[] = {
        {C::Queen, &RoleMgr::Queen, "Queen", false},       {C::Feier, &RoleMgr::Feier, "Feier", false},
        {C::Jacob, &RoleMgr::Jacob, "Jacob", false},       {C::Paul, &RoleMgr::Paul, "Paul", false},
        {C::William, &RoleMgr::William, "William", false}, {C::Mistress, &RoleMgr::Mistress, "Mistress", true},
        {C::Esme, &RoleMgr::Esme, "Esme", true},           {C::Donkey, &RoleMgr::Donkey, "Donkey", true},
        {C::Pete, &RoleMgr::Pete, "Pete", false},          {C::Anna, &RoleMgr::Anna, "Anna", false},
        {C::Bailey, &RoleMgr::Bailey, "Bailey", false},    {C::Bao, &RoleMgr::Bao, "Bao", true},
        {C::Cahors, &RoleMgr::Cahors, "Cahors", true},     {C::Chef, &RoleMgr::Chef, "Chef", true},
        {C::Cooper, &RoleMgr::Cooper, "Cooper", true},     {C::BadCop, &RoleMgr::BadCop, "BadCop", true},
        {C::Hooligan, &RoleMgr::Hooligan, "Hooligan", true}, {C::Brixley, &RoleMgr::Brixley, "Brixley", true},
        {C::Cat, &RoleMgr::Cat, "Cat", false},             {C::Zoya, &RoleMgr::Zoya, "Zoya", true},
        {C::Olivia, &RoleMgr::Olivia, "Olivia", true},
    };
    for (const Entry& e : kEntries)
        if (e.type == type) return &e;
    return nullptr;
}

void RoleMgr::Awake() { Singleton<RoleMgr>::Awake(); }

const CharacterConfigs& RoleMgr::Configs() const { return RoleData ? *RoleData : CharacterConfigs::Shipped(); }

// With no counter installed this is 0, which holds bundle characters back.
int RoleMgr::BundleCount() {
    const auto& count = TownBundles::Get().downloadIndex;
    return count ? count() : 0;
}

const std::array<CharacterType, RoleMgr::kRoleCount>& RoleMgr::BackAllRoleType() {
    static const std::array<CharacterType, kRoleCount> types = [] {
        std::array<CharacterType, kRoleCount> t{};
        size_t i = 0;
        // 27 values less the two skipped ones fill the 25 slots exactly: 18 lands in slot 18, 20
        // in slot 19 and 26 in slot 24. The range and kRoleCount must change together, or the
        // writes run past the array.
        for (int v = 0; v <= 26; ++v)
            if (v != 19 && v != 21) t[i++] = static_cast<CharacterType>(v);
        return t;
    }();
    return types;
}

// Slots follow BackAllRoleType. The table has 21 rows for 25 slots, so at least four stay null, as
// do characters not created yet; callers test each pointer.
std::array<RoleBase*, RoleMgr::kRoleCount> RoleMgr::BackAllRoleScript() const {
    std::array<RoleBase*, kRoleCount> out{};
    const auto& types = BackAllRoleType();
    for (size_t i = 0; i < types.size(); ++i)
        if (const Entry* e = Find(types[i])) out[i] = (this->*e->field).get();
    return out;
}

// With state set, a missing character is created on the spot. UpdateCharacter comes back here with
// state false, so the two don't call each other endlessly.
RoleBase* RoleMgr::BackRole(CharacterType type, bool state) {
    const auto& types = BackAllRoleType();
    if (std::find(types.begin(), types.end(), type) == types.end()) return nullptr;
    const Entry* e = Find(type);
    RoleBase* role = e ? (this->*e->field).get() : nullptr;
    if (!role && state) return UpdateCharacter(type);
    return role;
}

std::shared_ptr<const engine::Node> RoleMgr::Template(const Entry& entry) {
    if (!entry.bundle) return engine::Resources::LoadPrefab(std::string("Role/") + entry.name);
    return GetRolePrefab(entry.name);
}

// The template must carry a character component of the row's own type; otherwise the new node is
// destroyed and the handle stays as it was. A new character is left hidden until a pose or plot
// step shows it.
RoleBase* RoleMgr::Adopt(const Entry& entry, const engine::Node& tmpl) {
    engine::Node* made = engine::Node::Instantiate(tmpl, node());
    RoleBase* role = made->GetComponent<RoleBase>();
    if (!role || role->RoleType != entry.type) {
        engine::Log::Error("RoleMgr: the template of ", entry.name, " has no matching character component");
        engine::Node::Destroy(made);
        return nullptr;
    }
    this->*entry.field = role->handle<RoleBase>();
    role->Init();
    made->SetActive(false);
    return role;
}

// Creates the character unless it exists or its bundle count is below 2. The result is null if
// that fails, so callers must test it.
RoleBase* RoleMgr::UpdateCharacter(CharacterType type) {
    const Entry* e = Find(type);
    if (!e) return nullptr;
    if (!(this->*e->field) && !(e->bundle && BundleCount() < kBundleAtOnce))
        if (const auto tmpl = Template(*e)) Adopt(*e, *tmpl);
    return BackRole(type, false);
}

void RoleMgr::AsyncUpdateCharacter(CharacterType type, TypeCall call) {
    const Entry* e = Find(type);
    // With a count of 2 or less a bundle character is not created here, yet the callback runs at
    // once. It must therefore look the character up and accept null.
    if (e && e->bundle && BundleCount() <= kBundleInBackground) {
        if (call) call(type);
        return;
    }
    if (!e) return;
    StartRoutine(AsyncUpdate(*e, std::move(call)));
}

engine::Routine RoleMgr::AsyncUpdate(const Entry& entry, TypeCall call) {
    // The template finishes loading on a later frame; then one more frame passes.
    co_await engine::NextFrame();
    const auto tmpl = Template(entry);
    co_await engine::NextFrame();
    // Looked at again after the waits, since UpdateCharacter may have made the character meanwhile
    // and a second one would take over its handle. In that case the callback is not run.
    if (this->*entry.field || !tmpl) co_return;
    if (Adopt(entry, *tmpl) && call) call(entry.type);
}

// Characters whose own mission is completed get a pose: existing ones now, others once the
// background path has made them.
void RoleMgr::SetRoleDelay() {
    for (CharacterType type : BackAllRoleType()) {
        const CharacterItemConfigs* row = Configs().Find(type);
        if (!row || !Completed(row->ItemId)) continue;
        if (RoleBase* role = BackRole(type, false)) {
            role->RandomDelay(row->Delay);
            continue;
        }
        auto self = handle<RoleMgr>();
        // A copy of the poses, because the callback can run frames later.
        const auto poses = row->Delay;
        AsyncUpdateCharacter(type, [self, poses](CharacterType t) {
            if (!self) return;
            if (RoleBase* role = self->BackRole(t, false)) role->RandomDelay(poses);
        });
    }
}

void RoleMgr::PlotPlayBegin() {
    for (RoleBase* role : BackAllRoleScript())
        if (role) {
            role->KillAnimation(true, true);
            role->node()->SetActive(false);
        }
}

// Creates listed characters that are missing and shows them. Run after the overload without a
// list, which hides everyone, it leaves just the listed ones on stage.
void RoleMgr::PlotPlayBegin(const std::vector<MissionRoleData>& list) {
    for (const MissionRoleData& record : list)
        if (RoleBase* role = BackRole(record.Type, true)) role->PlotPlayBegin(record);
}

// The flag is the new visibility: true shows the existing characters, false hides them.
void RoleMgr::PlotRoleDisapper(bool status) {
    for (RoleBase* role : BackAllRoleScript())
        if (role) role->node()->SetActive(status);
}

// A false state leaves the town untouched. Hiding comes first, because SetRoleDelay then shows the
// unlocked characters again.
void RoleMgr::PlotPlayFinish(bool state) {
    if (!state) return;
    for (RoleBase* role : BackAllRoleScript())
        if (role) role->PlotPlayFinish();
    SetRoleDelay();
}

// Stops movement, timers and markers and leaves the characters looping "delay", without changing
// who is visible.
void RoleMgr::KillAllCall() {
    for (RoleBase* role : BackAllRoleScript())
        if (role) role->KillAnimation(true, true);
}

void RoleMgr::RoleDialogue(CharacterType type) {
    if (RoleBase* role = BackRole(type, false)) role->SetDialogueStatus(true);
}

void RoleMgr::HideAllDialogue() {
    for (RoleBase* role : BackAllRoleScript())
        if (role) role->SetDialogueStatus(false);
}

void RoleMgr::ReplacementSkin(CharacterType type) {
    RoleBase* role = BackRole(type, false);
    if (!role) return;
    // Must be a copy: SetAnimation itself plays "delay" and overwrites the recorded name. A
    // character in "talk_walk" would otherwise come out of the change in "delay".
    const std::string playing = role->GetAnimationPlayName();
    role->SetAnimation();
    role->Play(playing, true, 0, nullptr, 1);
}

std::shared_ptr<const engine::Node> RoleMgr::FigureTemplate(CharacterType type) {
    const Entry* e = Find(type);
    return e ? Template(*e) : nullptr;
}

std::shared_ptr<engine::AssetBundle> RoleMgr::GetRoleBundle() { return TownBundles::Acquire(AssetBundleType::Role); }

std::shared_ptr<const engine::Node> RoleMgr::GetRolePrefab(const std::string& name) {
    const auto bundle = GetRoleBundle();
    return bundle ? bundle->LoadPrefab(name) : nullptr;
}

}  // namespace game
