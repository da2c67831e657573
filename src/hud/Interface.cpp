#include "hud/Interface.h"

#include "core/PlayerDataManager.h"

namespace game {

Interface* Interface::Instance() { return instance_.get(); }

void Interface::Awake() { instance_ = handle<Interface>(); }

void Interface::ChangeGold(int value, bool, bool, bool, bool) { PlayerDataManager::playerData().Gold += value; }

void Interface::ChangeDiamond(int value, bool) { PlayerDataManager::playerData().Diamond += value; }

void Interface::ChangeEnergy(int value, bool, bool) { PlayerDataManager::playerData().Energy += value; }

void Interface::ChangeExp(int value) { PlayerDataManager::playerData().Exp += value; }

bool Interface::IsEnergyInfinite() const { return false; }

void Interface::SetMissionBtnStatus(bool) {}

}  // namespace game
