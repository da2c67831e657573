#pragma once

#include "core/data/AssetBundleType.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class BuildMgr;

// One section of the town: loads the build items from BeginIndex up to FinishIndex, one after
// another, each in the skin its record and the story allow, from the section's bundle.
class BuildSection : public engine::Behaviour {
public:
    AssetBundleType Type = AssetBundleType::None;
    int BeginIndex = 0;
    int FinishIndex = 0;
    int Index = 0;

    void Init();
    bool CheckFinish() const;
    AssetBundleType GetAssestBundleType(int skin) const;
    // The skin item Index stands in; records the plain built look where it is due.
    int SkinToLoad() const;

private:
    engine::Routine LoadBuildItem();
    void Report() const;
    bool IsPark() const { return Type == AssetBundleType::Park_1; }
};

}  // namespace game
