#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

// The top bar of the game screen. Every price and reward goes through its change operations.
class Interface : public engine::Behaviour {
public:
    // The HUD of the running game scene, or null before the panel manager has built it.
    static Interface* Instance();

    void Awake() override;

    void ChangeGold(int value, bool isArrow, bool isRevoke, bool isPeak, bool isUpdate);
    void ChangeDiamond(int value, bool isUpdate);
    void ChangeEnergy(int value, bool isUp, bool isUpdate);
    void ChangeExp(int value);
    // Whether the infinite-energy look shows: spends then leave energy unchanged.
    bool IsEnergyInfinite() const;
    void SetMissionBtnStatus(bool value);

private:
    static inline engine::Handle<Interface> instance_;
};

}  // namespace game
