/*
 * Ties the store's panel and component classes to the names they are created by, then adds the
 * store's event rows. It has to run before any of these names is asked for.
 */
#include "store/StoreRegistry.h"

#include "store/BuyMagnifierPanel.h"
#include "store/DayPickPanel.h"
#include "store/LimitedPickPanel.h"
#include "store/NotEnoughDiamondPanel.h"
#include "store/NotEnoughEnergyPanel.h"
#include "store/NovicePanel.h"
#include "store/PiggyBankDiamondPanel.h"
#include "store/PiggyDiamondItem.h"
#include "store/StoreDoublePanel.h"
#include "store/StorePanel.h"
#include "store/StoreRows.h"
#include "store/StrengthPackPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void StoreRegistry::Register() {
    // The strings are keys, not labels: StoreDoublePanel looks this panel up as "StorePanel", and
    // the double store's event row opens its pop-up by name. Renaming one means changing such uses
    // and the asset together.
    PanelRegistry::RegisterPanel<StorePanel>("StorePanel");
    PanelRegistry::RegisterPanel<StoreDoublePanel>("StoreDoublePanel");
    PanelRegistry::RegisterPanel<NotEnoughDiamondPanel>("NotEnoughDiamondPanel");
    PanelRegistry::RegisterPanel<NotEnoughEnergyPanel>("NotEnoughEnergyPanel");
    PanelRegistry::RegisterPanel<StrengthPackPanel>("StrengthPackPanel");
    PanelRegistry::RegisterPanel<BuyMagnifierPanel>("BuyMagnifierPanel");
    PanelRegistry::RegisterPanel<PiggyBankDiamondPanel>("PiggyBankDiamondPanel");
    PanelRegistry::RegisterPanel<NovicePanel>("NovicePanel");
    PanelRegistry::RegisterPanel<LimitedPickPanel>("LimitedPickPanel");
    PanelRegistry::RegisterPanel<DayPickPanel>("DayPickPanel");
    PanelRegistry::RegisterComponent<PiggyDiamondItem>("PiggyDiamondItem");
    StoreRows::Add();
}

}  // namespace game
