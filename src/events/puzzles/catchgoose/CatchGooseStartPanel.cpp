#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/CatchGooseData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/catchgoose/CatchGooseConfigs.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGooseRules.h"
#include "events/common/PuzzleWidgets.h"
#include "events/common/PuzzleLifeBar.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using P = CatchGooseStartPanel;

void Click() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
}

}  // namespace

const PartTable<CatchGooseStartPanel>& CatchGooseStartPanel::Parts() {
    using engine::Text;
    static const PartTable<P> table(
        "CatchGooseStartPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/StartBtn/BtnText", &P::BtnText, PartKind::Text),
         NodePart("bg/RewardContent", &P::RewardContent), NodePart("bg/RewardContent/RewardItem", &P::RewardItem),
         NodePart("bg/PointContent", &P::PointContent), NodePart("bg/PointContent/PointItem", &P::PointItem),
         ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/LifeTimeText", &P::LifeTimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/top/LifeAdd", &P::LifeAdd), NodePart("bg/top/LifeBtn", &P::LifeBtn), NodePart("bg/Reward", &P::Reward),
         PathPart<P>("bg/PointContent/PointItem/icon1/text", PartKind::Text),
         PathPart<P>("bg/PointContent/PointItem/icon2/text", PartKind::Text), PathPart<P>("bg/Reward/bg", PartKind::Image),
         ButtonPart("bg/StartBtn", &P::OnClickedStartBtn), ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLifeBtn),
         ButtonPart("bg/Reward", &P::OnClickedRewardBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void CatchGooseStartPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    pool_ = EventPool::Of(*node());
    if (RewardContent && RewardItem)
        for (int i = 1; i < kBoxes; ++i) {
            engine::Node* box = engine::Node::Instantiate(*RewardItem, RewardContent);
            box->SetName("RewardItem" + std::to_string(i));
            box->SetLocalScale({kBoxScale, kBoxScale, kBoxScale});
            box->SetLocalEulerAngles({0, 0, 0});
        }
    if (PointContent && PointItem) {
        NodeLookup::WriteText(PointItem->Find("icon1/text"), "1");
        NodeLookup::WriteText(PointItem->Find("icon2/text"), "1");
        for (int j = 1; j < kBoxes; ++j) {
            engine::Node* point = engine::Node::Instantiate(*PointItem, PointContent);
            point->SetName("PointItem" + std::to_string(j));
            point->SetLocalScale({1, 1, 1});
            point->SetLocalEulerAngles({0, 0, 0});
            NodeLookup::WriteText(point->Find("icon1/text"), std::to_string(j + 1));
            NodeLookup::WriteText(point->Find("icon2/text"), std::to_string(j + 1));
        }
    }
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
}

void CatchGooseStartPanel::Init(const std::any&) {
    if (LifeIcon) {
        engine::Tweens::Kill(LifeIcon);
        LifeIcon->SetLocalScale({kLifeIconScale, kLifeIconScale, kLifeIconScale});
    }
    Countdown::StartOn(*this, [this] { UpdateCall(); });
    const engine::Handle<P> self = handle<P>();
    ShowAni([self] {
        if (P* panel = self.get()) panel->CheckReward();
    });
    if (Reward) {
        engine::Tweens::Kill(Reward);
        Reward->SetActive(false);
    }
    RewardInit();
    PointInit();
}

void CatchGooseStartPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* left = hud ? hud->eventButtons().Text(Id(Activity::CatchGoose)) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (left ? left->text() : std::string()));
    CatchGooseData& data = CatchGooseEvent::Data();
    const auto next = CatchGooseEvent::Lives().Refresh(data.Life, data.LifeRecoveryTime, NetworkMgr::GetTime());
    PuzzleWidgets::ShowLives({LifeText, LifeTimeText, LifeTimeBg, LifeAdd, LifeBtn}, data.Life, next);
}

void CatchGooseStartPanel::RewardInit() {
    if (!RewardContent) return;
    const int paid = CatchGooseEvent::Data().RewardCount;
    for (int i = 0; i < RewardContent->childCount(); ++i) {
        engine::Node* box = RewardContent->GetChild(i);
        const float x = static_cast<float>(i % 5 * 120 - 240);
        box->SetLocalPosition({x, i < 5 ? 352.0f : 206.0f, 0});
        if (auto* image = box->GetComponent<engine::Image>()) {
            image->SetSprite(RewardBox[i < paid ? 1 : 0]);
            image->SetNativeSize();
        }
        auto* button = box->GetComponent<engine::Button>();
        if (!button) continue;
        button->onClick().RemoveAll();
        if (i < paid) continue;
        const engine::Handle<P> self = handle<P>();
        button->onClick().Add([self, i] {
            if (P* panel = self.get()) panel->OnClickedBoxBtn(i);
        });
    }
}

void CatchGooseStartPanel::PointInit() {
    if (!PointContent) return;
    const int level = CatchGooseEvent::Data().Level;
    for (int i = 0; i < PointContent->childCount(); ++i) {
        engine::Node* point = PointContent->GetChild(i);
        point->SetLocalPosition({static_cast<float>(i % 5 * 100 - 200), i < 5 ? -16.0f : -128.0f, 0});
        NodeLookup::Show(point->Find("icon1"), i >= level);
        NodeLookup::Show(point->Find("icon2"), i < level);
    }
}

// The rows won since the last payment, merged and paid at once with the boxes redrawn first.
void CatchGooseStartPanel::CheckReward() {
    CatchGooseData& data = CatchGooseEvent::Data();
    const auto rows = CatchGooseConfigs::Shipped().Items();
    const int n = std::min(static_cast<int>(rows.size()), data.TargetCount);
    if (data.RewardCount >= n) return;
    const std::vector<CommodityItem> merged = CatchGooseRules::MergeRewards(rows, data.RewardCount, n);
    data.RewardCount = n;
    RewardInit();
    UtilTools::getInstance().GetRewardList(merged);
    PlayerDataManager::Save();
    if (RewardContent && n - 1 < RewardContent->childCount()) Shake(RewardContent->GetChild(n - 1));
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel(merged, nullptr, kRewardTitleRow);
}

void CatchGooseStartPanel::Shake(engine::Node* box) {
    auto sequence = engine::Tweens::Sequence();
    for (const float z : {3.0f, 0.0f, -3.0f, 0.0f, 3.0f, 0.0f, -3.0f, 0.0f})
        sequence.Append(engine::Tweens::LocalRotate(box, {0, 0, z}, 0.04f).SetEase(engine::Ease::Linear));
    sequence.SetTarget(box);
}

void CatchGooseStartPanel::OnClickedBoxBtn(int index) {
    Click();
    const auto& list = CatchGooseConfigs::Shipped().List;
    if (index < 0 || index >= static_cast<int>(list.size()) || !RewardContent || index >= RewardContent->childCount()) return;
    const engine::Node* box = RewardContent->GetChild(index);
    engine::Vec3 point = node()->InverseTransformPoint(box->position());
    point.y -= 70;
    RewardAnimation(list[static_cast<size_t>(index)].Items, point);
}

void CatchGooseStartPanel::RewardAnimation(const std::vector<CommodityItem>& list, engine::Vec3 point) {
    if (!Reward) return;
    Reward->SetActive(true);
    engine::Tweens::Kill(Reward);
    Reward->SetPosition(node()->TransformPoint(point));
    Reward->SetLocalScale({0, 0, 0});
    const int c = static_cast<int>(list.size());
    if (engine::Node* bg = Reward->Find("bg")) bg->SetSize({static_cast<float>(c * 80 + 20), 104});
    const float first = -40.0f * static_cast<float>(std::clamp(c, 1, 4) - 1);
    for (int j = 0; j < 4; ++j) {
        engine::Node* slot = Reward->Find("item" + std::to_string(j + 1));
        if (!slot) continue;
        slot->SetActive(j < c);
        if (j >= c) continue;
        slot->SetLocalPosition({first + static_cast<float>(j) * 80, 0, 0});
        const CommodityItem& item = list[static_cast<size_t>(j)];
        engine::Node* icon = slot->Find("icon");
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        UtilTools::getInstance().SetSprite(image, item);
        UtilTools::SetAdaptIconSize(image, {80, 80});
        engine::Node* text = slot->Find("text");
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, item, "");
    }
    const engine::Handle<P> self = handle<P>();
    engine::Tweens::Scale(Reward, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        P* panel = self.get();
        if (!panel || !panel->Reward) return;
        engine::Tweens::Scale(panel->Reward, 0.0f, 0.3f).SetDelay(kPopSeconds).SetEase(engine::Ease::InBack).OnComplete([self] {
            if (P* p = self.get(); p && p->Reward) p->Reward->SetActive(false);
        });
    });
}

void CatchGooseStartPanel::OnClickedRewardBtn() {
    Click();
    HideReward();
}

void CatchGooseStartPanel::HideReward() {
    if (!Reward) return;
    engine::Tweens::Kill(Reward);
    const engine::Handle<P> self = handle<P>();
    engine::Tweens::Scale(Reward, 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (P* p = self.get(); p && p->Reward) p->Reward->SetActive(false);
    });
}

void CatchGooseStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    CatchGooseData& data = CatchGooseEvent::Data();
    if (data.Life < 1) return mgr->ShowCatchGooseLifePanel(false);
    data.Life -= 1;
    PlayerDataManager::Save();
    mgr->ShowCatchGoosePanel();
    OnClickedCloseBtn();
}

void CatchGooseStartPanel::OnClickedAddLifeBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCatchGooseLifePanel(false);
}

void CatchGooseStartPanel::LifeAnimation(engine::Vec3 position, int count) {
    CatchGooseEvent::Data().Life += count;
    UpdateCall();
    const auto* image = LifeIcon ? LifeIcon->GetComponent<engine::Image>() : nullptr;
    if (CanvasMgr* mgr = canvasMgr())
        PuzzleLifeBar::FlyIcons(*mgr, pool_, position, LifeIcon, image ? image->sprite() : std::string(), 0.6f, count,
                                LifeIcon, kLifeIconScale);
}

void CatchGooseStartPanel::OnClickedCloseBtn() {
    Countdown::StopOn(*this);
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(CatchGooseEvent::kStartPanel);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
