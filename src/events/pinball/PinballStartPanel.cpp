#include "events/pinball/PinballStartPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/PinballData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballRules.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kTitleRow = 488;
constexpr int kEndDesc1Row = 299;
constexpr int kEndDesc2Row = 495;
constexpr int kStartBtnRow = 232;
constexpr int kStartDescRow = 489;
constexpr int kEndBtnRow = 46;
constexpr int kEndOpenDescRow = 494;
constexpr int kEndDoneDescRow = 493;
constexpr const char* kOwner = "PinballStartPanel";

}  // namespace

void PinballStartPanel::AwakeInit() {
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kOwner);
    DescText = NodeLookup::TextAt(root, "bg/DescText", kOwner);
    Btn = NodeLookup::NodeAt(root, "bg/Btn", kOwner);
    BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", kOwner);
    EndObj = NodeLookup::NodeAt(root, "bg/EndObj", kOwner);
    EndDesc1Text = NodeLookup::TextAt(root, "bg/EndObj/EndDesc1Text", kOwner);
    EndDesc2Text = NodeLookup::TextAt(root, "bg/EndObj/EndDesc2Text", kOwner);
    EndCountText = NodeLookup::TextAt(root, "bg/EndObj/EndCountText", kOwner);
    Icon = NodeLookup::NodeAt(root, "bg/EndObj/Icon", kOwner);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(EndDesc1Text, StoreUi::Text(*this, kEndDesc1Row));
    NodeLookup::Write(EndDesc2Text, StoreUi::Text(*this, kEndDesc2Row));
    StoreUi::OnClick(Btn, [this] { OnClickedStartBtn(); });
    StoreUi::OnClick(root.Find("bg/HideBtn"), [this] { OnClickedHideBtn(); });
}

void PinballStartPanel::Init(const std::any& data) {
    const bool* isStart = std::any_cast<bool>(&data);
    IsStrat = !isStart || *isStart;
    const engine::Handle<PinballStartPanel> held = handle<PinballStartPanel>();
    ShowAni([held] {
        if (PinballStartPanel* panel = held.get()) panel->GuideInit();
    });
    NodeLookup::Show(EndObj, !IsStrat);
    if (IsStrat) {
        NodeLookup::Write(BtnText, StoreUi::Text(*this, kStartBtnRow));
        NodeLookup::Write(DescText, StoreUi::Text(*this, kStartDescRow));
        return;
    }
    const PinballData& record = PinballEvent::Data();
    const bool done = PinballRules::Complete(PinballEvent::Configs().List, record);
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kEndBtnRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, done ? kEndDoneDescRow : kEndOpenDescRow));
    NodeLookup::Write(EndCountText, record.Count * kEnergyPerBall);
}

void PinballStartPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(PinballEvent::kStartGuideStep);
    if (!PinballEvent::Data().IsGuide || !mgr || !Btn || mgr->GuideData.List.size() <= step) return;
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.UpTransfrom = Btn->handle();
    row.FingerPosition = Btn->localPosition();
    mgr->ShowGuidePanel(PinballEvent::kStartGuideStep, row);
}

void PinballStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    if (!IsStrat) return RewardInit();
    if (mgr) mgr->ShowPinballPanel();
    OnClickedCloseBtn();
}

void PinballStartPanel::OnClickedHideBtn() {
    if (IsStrat) OnClickedCloseBtn();
    else RewardInit();
}

// The energy is credited at once (the flight only shows it) and the end flag goes down with
// it in one save, so neither button nor a second opening pays twice. Levels the points reached
// whose rewards the table never paid (a quit under the last level's panel) are paid with it.
void PinballStartPanel::RewardInit() {
    PinballData& record = PinballEvent::Data();
    if (record.IsEnd) {
        CommodityItem energy;
        energy.Type = CommodityType::Energy;
        energy.Count = record.Count * kEnergyPerBall;
        const UtilTools& tools = UtilTools::getInstance();
        tools.GetReward(Icon ? Icon->localPosition() : engine::Vec3{}, energy, 0);
        const std::vector<BaileyActivityItemConfigs>& rows = PinballEvent::Configs().List;
        for (const int level : PinballRules::DueLevels(rows, record)) {
            record.Get.push_back(level);
            tools.GetRewardList(rows[static_cast<size_t>(level)].Items);
        }
    } else {
        engine::Log::Warning(kOwner, ": the end was already paid; nothing more is paid");
    }
    OnClickedCloseBtn();
}

void PinballStartPanel::EndDone() {
    PinballEvent::Data().IsEnd = false;
    PlayerDataManager::Save();
}

void PinballStartPanel::OnClickedCloseBtn() {
    if (!IsStrat && PinballEvent::Data().IsEnd) EndDone();
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        if (!PinballEvent::Data().IsGuide) mgr->RemoveBulletBox(PinballEvent::kStartPanel);
    }
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
