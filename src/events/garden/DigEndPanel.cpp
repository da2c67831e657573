/*
 * Closes a dig event by turning the tools left into energy. AwakeInit binds the parts and writes
 * the fixed texts; Init refreshes the texts that depend on the record and starts the box shaking.
 * The main button pays and zeroes the tools, while the close button only clears the end flag. Both
 * save and then leave through ClosePanel and the base close.
 */
#include "events/garden/DigEndPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/GardenData.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigRules.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kDesc2Row = 299;
constexpr int kDesc3Row = 876;
constexpr int kBtnRow = 33;
constexpr float kTip = 0.1f;
constexpr float kRest = 0.5f;

}  // namespace

const PartTable<DigEndPanel>& DigEndPanel::Parts() {
    using P = DigEndPanel;
    using engine::Text;
    // One table serves all instances: it stores member pointers, not addresses, and Bind applies
    // them to the given panel. The paths must match the prefab's nodes.
    static const PartTable<P> table(
        "DigEndPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
         ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/HideBtn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Icon", &P::Icon),
         NodePart("bg/Box", &P::Box), ButtonPart<P>("bg/HideBtn", &P::OnClickedHideBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void DigEndPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, row_->titleRow));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, kDesc2Row));
    NodeLookup::Write(Desc3Text, StoreUi::Text(*this, kDesc3Row));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kBtnRow));
}

void DigEndPanel::SetLanguageInit() {
    const GardenData& data = DigEvent::Data(*row_);
    // Level counts from 0, so a level equal to the row count means the event was completed. With
    // 10 rows, level 9 still shows the open text and level 10 the done text.
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, data.Level < DigEvent::Rows() ? row_->endOpenRow : row_->endDoneRow));
    NodeLookup::Write(CountText, DigRules::EndEnergy(data.Count));
}

void DigEndPanel::Init(const std::any&) {
    SetLanguageInit();
    ShowAni();
    ShakeAnimation(0);
}

void DigEndPanel::ShakeAnimation(int count) {
    if (!Box) return;
    const engine::Handle<DigEndPanel> held = handle<DigEndPanel>();
    // Steps 0 to 7 swing the box; step 8 brings it upright over 0.5 and starts again at 0. The
    // loop has no end of its own and runs until ClosePanel kills the tween.
    if (count > 7) {
        engine::Tweens::LocalRotate(Box, {0, 0, 0}, kRest).OnComplete([held] {
            if (DigEndPanel* panel = held.get()) panel->ShakeAnimation(0);
        });
        return;
    }
    const float a = engine::Random::Range(3.0f, 8.0f);
    // Tilts left and right in turn with an upright step between them. If a were 5 each time, steps
    // 0 to 3 would give 5, 0, -5 and 0 degrees.
    const float angle = count % 4 == 0 ? a : count % 4 == 2 ? -a : 0.0f;
    engine::Tweens::LocalRotate(Box, {0, 0, angle}, kTip).SetEase(engine::Ease::Linear).OnComplete([held, count] {
        if (DigEndPanel* panel = held.get()) panel->ShakeAnimation(count + 1);
    });
}

void DigEndPanel::OnClickedHideBtn() {
    GardenData& data = DigEvent::Data(*row_);
    // Worked out before Count is zeroed, and by the same rule that filled CountText, so the amount
    // paid matches the amount shown. When it comes to 0 no reward is sent, but the tools and the
    // flag are still cleared.
    const int energy = DigRules::EndEnergy(data.Count);
    if (energy > 0) {
        CommodityItem item;
        item.Type = CommodityType::Energy;
        item.Count = energy;
        UtilTools::getInstance().GetReward(Icon ? Icon->localPosition() : engine::Vec3{}, item, 0);
    }
    data.Count = 0;
    data.IsEnd = false;
    PlayerDataManager::Save();
    ClosePanel();
    // Calls the base version on purpose: this class's own OnClickedCloseBtn would save and run
    // ClosePanel a second time.
    BasePanel::OnClickedCloseBtn();
}

void DigEndPanel::OnClickedCloseBtn() {
    // Count is left as it is, and no energy is paid on this path.
    DigEvent::Data(*row_).IsEnd = false;
    PlayerDataManager::Save();
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void DigEndPanel::ClosePanel() {
    if (Box) {
        engine::Tweens::Kill(Box);
        Box->SetLocalEulerAngles({0, 0, 0});
    }
    // The entry is removed by the end panel's name from the row, so the Garden and Search panels
    // each take out their own.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(row_->EndPanel());
}

}  // namespace game
