/*
 * Runs the dragon: a head, a list of coloured segments and a tail moving along a path of points.
 * Index is the head's path point, and a segment's own Index is a negative offset from it, so their
 * sum is the segment's point; below 0 it has not entered yet. StartMove makes one step, and the
 * head's finished tween raises Index and calls StartMove again. Hits, eliminations, freezing and
 * retreat interrupt that chain and must restart it. BobyList runs from head to tail, and its
 * offsets stay -1, -2, -3 and so on after every removal.
 */
#include "events/loong/battle/Monster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/loong/battle/LoongBundleObjects.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/battle/MonsterScript.h"

namespace game {

namespace {

constexpr float kRushSpeed = 500;
constexpr int kRushReach = 22;
constexpr float kCrawlSpeed = 70;
constexpr float kEndSpeed = 30;
constexpr float kBadgeScale = 0.4f;
constexpr int kIceEvery = 15;
constexpr double kAttackEvery = 6;
constexpr double kSpecialAttack = 2;
// Has to stay below kSpecialAttack, so that the attack animation starts before the game is failed.
constexpr float kSpecialDelay = 1.2f;
// Ordered by buff number, which starts at 1, so buff 3 reads entry 2.
constexpr const char* kBadgeTexts[] = {"Frozen", "Slow down", "Increase range", "Repel", "Increased rate of fire"};

engine::Node* FindOrAdd(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return node ? node : root->AddChild(path);
}

void PlayShootDragon() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ShootDragon");
}

// Speeds are path units per second; a speed of 0 or less gives a step without duration.
float StepTime(engine::Vec3 from, engine::Vec3 to, float speed) {
    return speed > 0 ? engine::Vec3::Distance(from, to) / speed : 0;
}

}  // namespace

// --- set-up

std::map<int, int> Monster::BuffDataInit(int count, int level) {
    std::map<int, int> map;
    if (level <= 2) return map;
    std::vector<int> kinds{1, 2, 3, 4, 5};
    int k[3];
    // Each drawn kind leaves the pool, so the three buffs of a dragon differ.
    for (int& kind : k) {
        const int i = engine::Random::Range(0, static_cast<int>(kinds.size()));
        kind = kinds[static_cast<size_t>(i)];
        kinds.erase(kinds.begin() + i);
    }
    // Spreads the buffs by the dragon's length. With 150 segments a is 40 and b is 10, so the
    // first lands on 30 to 69 and the other two follow at gaps of 29 to 38. Under 30 segments a is
    // negative and c, d and e stay 0; places past the last segment are dropped below.
    const int a = static_cast<int>(std::floor(static_cast<float>(count - 30) / 3.0f));
    const int b = std::max(0, a - 30);
    const int c = a > 0 ? engine::Random::Range(0, a) : 0;
    const int d = b > 0 ? engine::Random::Range(0, b) : 0;
    const int e = b > 0 ? engine::Random::Range(0, b) : 0;
    for (const auto& [place, kind] : {std::pair{30 + c, k[0]}, std::pair{59 + c + d, k[1]}, std::pair{88 + c + d + e, k[2]}})
        if (place < count) map[place] = kind;
    return map;
}

void Monster::Bind() {
    // Head doubles as the mark that the parts are already bound.
    if (Head) return;
    engine::Node& root = *node();
    Head = FindOrAdd(&root, "Head");
    Boby = FindOrAdd(&root, "Boby");
    Tail = FindOrAdd(&root, "Tail");
    EffectParent = FindOrAdd(&root, "EffectParent");
    BuffParent = FindOrAdd(&root, "BuffParent");
    Faucet = LoongBundleObjects::Skeleton(FindOrAdd(Head, "Faucet"), "Monster");
}

void Monster::Init(MonsterScript* script, const std::vector<engine::Vec3>& list, const std::vector<int>& data) {
    Bind();
    Script = script;
    List = list;
    Data = data;
    Index = 0;
    if (List.size() < 2) engine::Log::Error("Monster: a path of ", List.size(), " points; the dragon cannot move");
    LoongBundleObjects::Play(Faucet, "stand1", true);
    node()->SetLocalPosition({});
    Head->SetLocalPosition(Point(0));
    Tail->SetLocalPosition(Point(0) + engine::Vec3{0, kTailRise, 0});
    const std::map<int, int> buffs = BuffDataInit(static_cast<int>(Data.size()), PlayerDataManager::playerData().LoongData->Level);
    BobyList.reserve(Data.size());
    for (size_t k = 0; k < Data.size(); ++k) {
        const auto buff = buffs.find(static_cast<int>(k));
        // With Index at 0, segment k gets the offset -1 - k: the first sits one point behind the
        // head. The value -1 means no buff.
        CreateMonsterBoby(Data[k], Index - 1 - static_cast<int>(k), buff == buffs.end() ? -1 : buff->second);
    }
    StartNormaltAttack();
}

void Monster::CreateMonsterBoby(int color, int count, int buffIndex) {
    engine::Node* object = LoongBundleObjects::Instantiate("MonsterBoby", Boby);
    if (!object) object = Boby->AddChild("MonsterBoby");
    object->SetActive(true);
    auto* boby = object->GetComponent<MonsterBoby>();
    if (!boby) boby = object->AddComponent<MonsterBoby>();
    const engine::Vec3 p = Point(std::max(0, count));
    boby->Init(color, count - Index, buffIndex, this, p, {});
    BobyList.push_back(boby);
    // Child order in Boby thus becomes the reverse of BobyList, with later segments before those
    // nearer the head.
    object->SetAsFirstSibling();
}

engine::Node* Monster::CreateBobyBuff(int index, engine::Vec3 p) {
    engine::Node* badge = LoongBundleObjects::Instantiate("MonsterBuff", BuffParent);
    if (!badge) return nullptr;
    badge->SetActive(true);
    engine::Tweens::Kill(badge);
    badge->SetLocalPosition({p.x, p.y + MonsterBoby::kBadgeRise, 0});
    badge->SetLocalScale(engine::Vec3::One() * kBadgeScale);
    badge->SetLocalEulerAngles({});
    LoongBundleObjects::SetSprite(badge->GetComponent<engine::Image>(), "buff_icon_" + std::to_string(index));
    // The check covers only the upper end, so the index must be at least 1.
    if (engine::Node* text = badge->Find("text"); text && index <= 5)
        if (auto* label = text->GetComponent<engine::Text>()) label->SetText(kBadgeTexts[index - 1]);
    return badge;
}

engine::Vec3 Monster::Point(int index) const {
    if (List.empty()) return {};
    // Clamping lets callers ask for points before the start or past the end: a segment still
    // waiting gets point 0.
    return List[static_cast<size_t>(std::clamp(index, 0, PathLength() - 1))];
}

engine::Vec3 Monster::GetScale(engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 scale) {
    // Between points with equal x, as on a vertical stretch, the present facing is kept.
    const float x = p1.x > p2.x ? -1.0f : p1.x < p2.x ? 1.0f : scale.x;
    return {x, 1, 1};
}

// --- movement

void Monster::First() {
    // Counted from the end of the path, not from the start: on 100 points the rush lasts until the
    // head reaches point 78.
    TargetIndex = kRushReach;
    TimeDistance = kRushSpeed;
    IsUpdateTimeDistance = false;
    StartMove(false);
}

void Monster::StartMove(bool isResume) {
    // This is where pause, freezing and elimination take hold. The step under way is not cut
    // short, but no new one begins until someone calls StartMove again.
    if (!IsMove || (Script && Script->GetIsPause()) || eliminating_) return;
    // A retreat that was interrupted goes on as a retreat.
    if (retreating_) return StartRetreat();
    const int length = PathLength();
    if (length < 2) return;
    if (TargetIndex >= 0 && Index + TargetIndex >= length) {
        IsUpdateTimeDistance = true;
        // The negative value makes this switch happen once, so a speed set later by
        // SetTimeDistance is not overridden here.
        TargetIndex = -1;
    }
    if (Index + 1 >= length) {
        IsFinish = true;
        // The head has reached the last point. The game now fails after a delay, unless a segment
        // is destroyed in time.
        StartSpecialAttack();
        return;
    }
    // On 100 points the head crawls at 70 up to point 93 and at 30 from point 94.
    if (IsUpdateTimeDistance) TimeDistance = Index + 6 < length ? kCrawlSpeed : kEndSpeed;
    if (Script) Script->CheckRoleDistance(Index);
    // Measured from where the head is now, so a step resumed halfway takes only the time that is
    // left. Head, segments and tail share this time and arrive together.
    const float time = StepTime(Head->localPosition(), Point(Index + 1), TimeDistance);
    for (MonsterBoby* boby : BobyList) {
        // Segments that have not entered wait at point 0 until their sum becomes positive.
        const int t = std::max(0, Index + boby->Index + 1);
        boby->StartMove(t, GetScale(Point(t), Point(t + 1), boby->node()->localScale()), {}, Point(t), time, isResume);
    }
    const engine::Vec3 facing = GetScale(Point(Index), Point(Index + 1), Head->localScale());
    if (!isResume) {
        if (facing.x != Head->localScale().x) Head->SetLocalEulerAngles({});
        Head->SetLocalScale(facing);
    }
    headMotion_.Kill();
    Head->SetLocalEulerAngles({});
    const engine::Handle<Monster> self = handle<Monster>();
    // Only a finished head tween changes Index, so a step stopped halfway still counts as not
    // made.
    headMotion_ = engine::Tweens::LocalMove(Head, Point(Index + 1), time).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (Monster* m = self.get()) {
            m->Index += 1;
            m->StartMove(false);
        }
    });
    const int m = static_cast<int>(BobyList.size());
    // The tail keeps one point behind the last segment. With the head at 50 and 40 segments, the
    // last one moves from 10 to 11 and the tail from 9 to 10. Until the whole body has entered,
    // the tail stays put.
    if (Index - m - 1 >= 0) MoveTail(Index - m - 1, Index - m, time);
}

// The tail faces from `from` to `to` and moves onto `to`, a little above the path.
void Monster::MoveTail(int from, int to, float time) {
    Tail->SetLocalScale(GetScale(Point(from), Point(to), Tail->localScale()));
    tailMotion_.Kill();
    tailMotion_ = engine::Tweens::LocalMove(Tail, Point(to) + engine::Vec3{0, kTailRise, 0}, time).SetEase(engine::Ease::Linear);
}

void Monster::SetTimeDistance(float distance) {
    TimeDistance = distance;
    IsUpdateTimeDistance = false;
    // The old step ran at the old speed and has to go before the rest of it is started anew.
    StopMotion();
    StartMove(true);
}

float Monster::GetTimeDistance() const { return Index + 10 < PathLength() ? 66.0f : 33.0f; }

void Monster::ResumeTimeDistance() {
    // Hands the choice of speed back to StartMove, which picks it by the head's place.
    IsUpdateTimeDistance = true;
    StopMotion();
    StartMove(true);
}

void Monster::StartRetreat() {
    // Set again on every step, so that a StartMove call in the meantime leads back here.
    retreating_ = true;
    if (Index <= std::max(0, TargetRetreat)) {
        // Must be cleared before StartMove, which would otherwise call this method again without
        // end.
        retreating_ = false;
        if (Script) Script->SetIsCanAttacked(true);
        StartMove(false);
        return;
    }
    const float time = StepTime(Head->localPosition(), Point(Index - 1), RetreatTimeDistance);
    for (MonsterBoby* boby : BobyList) {
        // The mirror of the forward step: each segment goes one point back, and those near the
        // start gather at point 0.
        const int t = std::max(0, Index + boby->Index - 1);
        boby->StartMove(t, GetScale(Point(t), Point(t + 1), boby->node()->localScale()), {}, Point(t), time, true);
    }
    // Taken from the lower to the higher point, so the head looks forward while it moves backward.
    const engine::Vec3 facing = GetScale(Point(Index - 1), Point(Index), Head->localScale());
    if (facing.x != Head->localScale().x) Head->SetLocalEulerAngles({});
    Head->SetLocalScale(facing);
    headMotion_.Kill();
    const engine::Handle<Monster> self = handle<Monster>();
    headMotion_ = engine::Tweens::LocalMove(Head, Point(Index - 1), time).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (Monster* m = self.get()) {
            m->Index -= 1;
            m->StartRetreat();
        }
    });
    // One point behind the last segment's new place, as in StartMove.
    const int u = Index - static_cast<int>(BobyList.size()) - 2;
    if (u >= 0) MoveTail(u + 1, u, time);
}

void Monster::StopMotion() {
    headMotion_.Kill();
    for (MonsterBoby* boby : BobyList) boby->StopMotion();
}

// --- freezing

void Monster::StartIceCovered(float time) {
    // No tween is stopped here: the head finishes its current step, and the StartMove that follows
    // returns at once.
    IsMove = false;
    if (engine::Node* ice = LoongBundleObjects::Instantiate("IceCovered", EffectParent)) {
        ice->SetActive(true);
        ice->SetLocalPosition({});
        ice->SetLocalScale(engine::Vec3::One());
        ice->SetLocalEulerAngles({});
        LoongBundleObjects::Play(LoongBundleObjects::Skeleton(ice, "IceCovered"), "stand1", true);
    }
    // The timer belongs to the dragon, so a missing ice picture still thaws it.
    const engine::Handle<Monster> self = handle<Monster>();
    // Scales the node to the scale it already has, which changes nothing to see and only calls
    // back after the given time.
    engine::Tweens::Scale(node(), node()->localScale(), time).OnComplete([self] {
        if (Monster* m = self.get()) m->FinishIceCovered();
    });
    // Picks offsets -15, -30 and so on, which are list places 14, 29 and every fifteenth after
    // that.
    for (MonsterBoby* boby : BobyList)
        if (std::abs(boby->Index) % kIceEvery == 0) boby->StartIceCovered();
}

void Monster::FinishIceCovered() {
    IsMove = true;
    LoongBundleObjects::DestroyChildren(EffectParent);
    for (MonsterBoby* boby : BobyList) boby->FinishIceCovered();
    StartMove(true);
}

// --- attacks

void Monster::StartNormaltAttack() {
    // AttackRoutine holds either the normal or the special attack. Stopping the old one first
    // keeps them from running side by side.
    StopRoutine(AttackRoutine);
    AttackRoutine = StartRoutine(NormalAttack());
}

engine::Routine Monster::NormalAttack() {
    for (;;) {
        co_await engine::Seconds{kAttackEvery};
        FaucetAnimation();
    }
}

void Monster::StartSpecialAttack() {
    StopRoutine(AttackRoutine);
    AttackRoutine = StartRoutine(SpecialAttack());
}

engine::Routine Monster::SpecialAttack() {
    // The head idles for 1.2 s and then attacks, and the failure follows 2 s after the start.
    DelayFaucetAnimation();
    co_await engine::Seconds{kSpecialAttack};
    if (Script) Script->GameFail();
}

void Monster::End() {
    IsFinish = true;
    StartSpecialAttack();
}

// Called for every destroyed segment. If the dragon was at the end of the path, restarting the
// normal attack stops the special one before it reaches GameFail.
void Monster::FinsihSpecialAttackRole() {
    if (!IsFinish) return;
    IsFinish = false;
    StartNormaltAttack();
}

void Monster::FaucetAnimation() {
    if (!Faucet) return;
    engine::Tweens::Kill(Faucet->node());
    // Without this, listeners of an unfinished attack would pile up and each fire.
    if (faucetListener_) Faucet->RemoveListener(faucetListener_);
    LoongBundleObjects::Play(Faucet, "stand2", false);
    const engine::Handle<Monster> self = handle<Monster>();
    faucetListener_ = Faucet->AddCompleteListener([self](engine::TrackEntry&) {
        if (Monster* m = self.get()) m->PlayDelayAnimation();
    });
}

void Monster::PlayDelayAnimation() {
    engine::Tweens::Kill(Faucet->node());
    LoongBundleObjects::Play(Faucet, "stand1", true);
    // The idle animation loops, and a listener left in place could answer to its completions as
    // well. An id of 0 means that none is registered.
    if (faucetListener_) Faucet->RemoveListener(faucetListener_);
    faucetListener_ = 0;
}

void Monster::DelayFaucetAnimation() {
    if (!Faucet) return;
    engine::Node* faucet = Faucet->node();
    engine::Tweens::Kill(faucet);
    LoongBundleObjects::Play(Faucet, "stand1", false);
    const engine::Handle<Monster> self = handle<Monster>();
    engine::Tweens::Scale(faucet, engine::Vec3::One(), kSpecialDelay).OnComplete([self] {
        if (Monster* m = self.get()) m->FaucetAnimation();
    });
}

// --- removal

void Monster::GameDestory() {
    // Always takes the first child, so it depends on DestroyImmediate removing the child from Boby
    // at once.
    while (Boby && Boby->childCount() > 0) {
        engine::Node* child = Boby->GetChild(0);
        if (auto* boby = child->GetComponent<MonsterBoby>()) {
            boby->StopMotion();
            boby->PutPoolFunc();
        }
        engine::Node::DestroyImmediate(child);
    }
    // Both lists point to segments destroyed just above.
    BobyList.clear();
    attacked_.clear();
    engine::Tweens::Kill(node());
    engine::Tweens::Kill(Head);
    engine::Tweens::Kill(Tail);
    if (Faucet && faucetListener_) Faucet->RemoveListener(faucetListener_);
    faucetListener_ = 0;
    StopAllRoutines();
    engine::Node::Destroy(node());
}

// --- hits, eliminations, reorder and revive

const std::vector<MonsterBoby*>& Monster::GetAttackedList() {
    attacked_.clear();
    // Keeps the segments on the last AttackedDistance points of the path. With 100 points, a
    // distance of 40 and the head at 70, a is 10: list places 0 to 9, standing on points 69 to 60.
    // A negative a leaves the list empty. The returned list is refilled by the next call.
    const int a = std::min(static_cast<int>(BobyList.size()), Index + AttackedDistance - PathLength());
    for (int k = 0; k < a; ++k)
        if (BobyList[static_cast<size_t>(k)]->IsAttacked) attacked_.push_back(BobyList[static_cast<size_t>(k)]);
    return attacked_;
}

// Searches from the head, so the match nearest to it wins; -1 means the colour is gone.
int Monster::FindColor(int color) const {
    for (size_t k = 0; k < BobyList.size(); ++k)
        if (BobyList[k]->Color == color) return static_cast<int>(k);
    return -1;
}

// Destroys the segment at `place` and counts it; answers where it stood. The segment stays in
// the list for the caller to close the gap.
engine::Vec3 Monster::Remove(size_t place) {
    MonsterBoby* victim = BobyList[place];
    // Read before the segment is destroyed, as callers need the place to close the gap or show the
    // explosion.
    const engine::Vec3 p = victim->Position();
    FinsihSpecialAttackRole();
    victim->GameDestory();
    if (Script) Script->UpdateCollect(1);
    return p;
}

// The head steps back one point and the part in front of the victim follows it, each segment
// onto the place of the one behind it; the part behind keeps its place with a raised offset.
void Monster::CloseGap(size_t place, engine::Vec3 p) {
    // Lowering Index moves everything one point back, and raising the offsets behind the gap
    // cancels that for the rear part. With the head at 50 and the segment on 47 removed, those on
    // 49 and 48 go to 48 and 47, while the one on 46 changes its offset from -4 to -3 and stays.
    Index -= 1;
    Head->SetLocalPosition(place == 0 ? p : BobyList[0]->Position());
    // Runs from the head backward, so each segment reads a neighbour that has not moved yet. The
    // last one takes p, since the victim is already destroyed.
    for (size_t j = 0; j < place; ++j) BobyList[j]->PlaceAt(j + 1 < place ? BobyList[j + 1]->Position() : p);
    BobyList.erase(BobyList.begin() + static_cast<std::ptrdiff_t>(place));
    for (size_t j = place; j < BobyList.size(); ++j) BobyList[j]->Index += 1;
}

// The argument is the segment's offset from the head, not its place in the list.
void Monster::BobyAttacked(int index) {
    StopMotion();
    const auto it = std::find_if(BobyList.begin(), BobyList.end(), [index](const MonsterBoby* b) { return b->Index == index; });
    if (it == BobyList.end()) return;
    const size_t place = static_cast<size_t>(it - BobyList.begin());
    // Kept aside because the segment is gone by the time the buff is handed on.
    const int buff = (*it)->BuffIndex;
    PlayShootDragon();
    const engine::Vec3 p = Remove(place);
    CloseGap(place, p);
    // A hit during an elimination's close-up ends it: the chain it recorded has changed.
    if (eliminating_) return EndElimination();
    if (buff >= 1) {
        if (Script) Script->CheckBuff(buff);
    } else {
        StartMove(false);
    }
    CheckSuccess();
}

void Monster::CheckSuccess() {
    if (BobyList.empty() && Script) Script->GameSuccess();
}

void Monster::SpecifyElimination(int count, int color) {
    if (count < 1) {
        if (Script) Script->HideTopMask();
        StartMove(false);
        return;
    }
    // The removals below change Index and the list at once, while the pictures still stand where
    // they were. The snapshot holds those old places, the head at 0 and list place k at k + 1, and
    // the moves are played from it afterwards.
    const int old = Index;
    std::vector<engine::Vec3> snapshot;
    snapshot.reserve(BobyList.size() + 1);
    snapshot.push_back(Head->localPosition());
    for (const MonsterBoby* boby : BobyList) snapshot.push_back(boby->Position());
    SpecifyEliminationList.clear();
    for (MonsterBoby* boby : BobyList) boby->ClearSpecifyEliminationList();
    for (int i = 0; i < count; ++i) HandleSpecifyElimination(old, color, snapshot);
    eliminating_ = true;
    SpecifyEliminationMotion(0);
}

// Removes one segment and records where everybody left has to move for it. Each call that finds
// the colour adds one entry to the head's list and one to every remaining segment's, so a step
// number means the same removal in all of them.
void Monster::HandleSpecifyElimination(int old, int color, const std::vector<engine::Vec3>& snapshot) {
    const int found = FindColor(color);
    if (found < 0) return;
    const size_t place = static_cast<size_t>(found);
    const bool entered = Index + BobyList[place]->Index >= 0;
    PlayShootDragon();
    const engine::Vec3 p = Remove(place);
    // A segment that has not entered leaves no visible gap, so the head need not step back for it.
    if (entered) Index -= 1;
    BobyList.erase(BobyList.begin() + found);
    const auto at = [&](int i) -> std::optional<engine::Vec3> {
        if (i < 0 || i >= static_cast<int>(snapshot.size())) return std::nullopt;
        return snapshot[static_cast<size_t>(i)];
    };
    // After the first visible removal old - Index is 1, the former place of the first segment;
    // after the second it is 2.
    SpecifyEliminationList.push_back(entered ? at(old - Index) : std::nullopt);
    for (size_t j = 0; j < BobyList.size(); ++j) {
        MonsterBoby* boby = BobyList[j];
        if (j >= place) {
            boby->Index += 1;
            boby->SetSpecifyEliminationListPiece(std::nullopt);
        } else {
            // The same shift for a segment in front of the gap: with offset -1 it goes to snapshot
            // entry 2 after the first visible removal, which is where its follower stood.
            boby->SetSpecifyEliminationListPiece(entered ? at(old - Index - boby->Index) : std::nullopt);
        }
    }
    if (entered && Script) Script->CreateExplosion(color, Boby->TransformPoint(p));
}

void Monster::SpecifyEliminationMotion(int step) {
    const int steps = static_cast<int>(SpecifyEliminationList.size());
    while (step < steps && !SpecifyEliminationList[static_cast<size_t>(step)]) ++step;
    // All recorded steps are played, or none was visible.
    if (step >= steps) return EndElimination();
    for (MonsterBoby* boby : BobyList) boby->SpecifyEliminationMotion(step);
    headMotion_.Kill();
    const engine::Handle<Monster> self = handle<Monster>();
    headMotion_ = engine::Tweens::LocalMove(Head, *SpecifyEliminationList[static_cast<size_t>(step)], kEliminationStep)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, step] {
            if (Monster* m = self.get()) m->SpecifyEliminationMotion(step + 1);
        });
}

void Monster::EndElimination() {
    // Cleared before the script resumes the game, because StartMove returns while it is set.
    eliminating_ = false;
    if (Script) {
        Script->GameResume();
        Script->HideTopMask();
    }
    CheckSuccess();
}

void Monster::StartReorder() {
    const int range = Script ? Script->GetRangeIndex() : 0;
    std::vector<MonsterBoby*> eligible;
    std::vector<std::pair<int, int>> counts;  // colour -> count, by first appearance
    for (MonsterBoby* boby : BobyList) {
        // Only segments beyond the script's range index that can be attacked take part; the others
        // keep their colours.
        if (Index + boby->Index < range + 1 || !boby->IsAttacked) continue;
        eligible.push_back(boby);
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == boby->Color; });
        if (it == counts.end()) counts.emplace_back(boby->Color, 1);
        else ++it->second;
    }
    // Deals the counted colours out again in blocks, from the head backward: 2, 1, 2, 3 becomes 2,
    // 2, 1, 3. The counts add up to the number of eligible segments, so next stays in range.
    size_t next = 0;
    for (const auto& [color, count] : counts)
        for (int i = 0; i < count; ++i) eligible[next++]->SetColor(color);
}

void Monster::Revive(const std::vector<std::pair<int, int>>& list) {
    StopMotion();
    for (const auto& [color, count] : list) {
        for (int i = 0; i < count; ++i) {
            const int found = FindColor(color);
            // The dragon has no more of this colour, so the rest of its count is dropped.
            if (found < 0) break;
            const size_t place = static_cast<size_t>(found);
            const bool entered = Index + BobyList[place]->Index >= 0;
            const engine::Vec3 p = Remove(place);
            if (entered) {
                CloseGap(place, p);
                continue;
            }
            // The victim was still waiting to enter. Index stays, and the segments behind it move
            // up by one offset.
            BobyList.erase(BobyList.begin() + found);
            for (size_t j = place; j < BobyList.size(); ++j) BobyList[j]->Index += 1;
        }
    }
    // On 100 points the head goes back to point 69. On short paths the value is negative, and
    // StartRetreat stops at 0 instead.
    TargetRetreat = PathLength() - 31;
    StartRetreat();
    CheckSuccess();
}

}  // namespace game
