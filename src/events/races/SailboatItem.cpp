/*
 * Drives one boat lane: its pictures, score and place on the track. Init sends the player's entry
 * and the rivals' entries down separate paths; rivals are simply placed, while the player's boat
 * glides from its last seen score to the current one. Once the player's count reaches the target,
 * the lane runs a chain of wait, payout and reward display, and ends by closing the panel or
 * reopening it for the second tutorial. Delayed steps hold handles, since lane and panel may be
 * gone by then.
 */
#include "events/races/SailboatItem.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/SailboatData.h"
#include "core/data/SettingData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/RaceRules.h"
#include "events/races/SailboatPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr const char* kOwner = "SailboatItem";
constexpr engine::Color kPlayerColour{0.627451f, 0.27450982f, 0.023529412f, 1};
constexpr engine::Color kRivalColour{1, 1, 1, 1};
constexpr int kRewardTitleRow = 18;

// The layout keeps the lane's sizes: the avatars' pictures are drawn larger than a lane.
void Picture(engine::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

void Score(engine::Text* text, int score, engine::Color colour) {
    if (!text) return;
    text->SetText(std::to_string(score));
    text->SetColor(colour);
}

}  // namespace

void SailboatItem::Awake() {
    const engine::Node& root = *node();
    Head = NodeLookup::At<engine::Image>(root, "Head", kOwner);
    Frame = NodeLookup::At<engine::Image>(root, "Frame", kOwner);
    TextBg = NodeLookup::At<engine::Image>(root, "TextBg", kOwner);
    Text = NodeLookup::TextAt(root, "TextBg/Text", kOwner);
    Effect = NodeLookup::NodeAt(root, "Effect", kOwner);
    // The effect is made only under an empty node, so one already present in the layout is not
    // doubled.
    if (Effect && Effect->childCount() == 0)
        if (engine::Node* made = engine::Resources::Instantiate(kEffect, Effect)) {
            made->SetLocalPosition({0, 0, 0});
            made->SetLocalScale({1, 1, 1});
        }
}

// The track is measured by the canvas, not by the lane's own node. Without a manager the width is
// 0.
float SailboatItem::Width() const {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetCanvasSize().x : 0.0f;
}

void SailboatItem::SetX(float x) {
    engine::Vec3 p = node()->localPosition();
    p.x = x;
    node()->SetLocalPosition(p);
}

// A move still running from an earlier Init would keep overwriting the position set here, so it is
// killed first.
void SailboatItem::Init(const SailboatItemInfo& entry, int target) {
    engine::Tweens::Kill(node());
    if (RaceRules::IsPlayer(entry)) PlayerInit(target);
    else RivalInit(entry, target);
}

void SailboatItem::PlayerInit(int target) {
    const SettingData& settings = RecordOf(Player().SettingData);
    Picture(Head, "icon/head_icon_" + std::to_string(settings.HeadIndex));
    Picture(Frame, "icon/frame_icon_" + std::to_string(settings.FrameIndex));
    Picture(TextBg, "icon/sailboat_count_2");
    SailboatData& data = RecordOf(Player().SailboatData);
    // The shown score stops at the target: a count of 60 in a race to 50 reads 50.
    Score(Text, std::min(data.Count, target), kPlayerColour);
    // The boat first stands where the player last saw it. With Last 20 and Count 35 the text
    // already reads 35, while the boat starts at 20's place and glides to 35's.
    SetX(RaceRules::BoatX(Width(), data.Last, target));
    if (data.Last != data.Count) {
        // Last is brought up to date before the glide starts, so a later Init places the boat at
        // the new score instead of replaying the move.
        data.Last = data.Count;
        MoveAnimation(RaceRules::BoatX(Width(), data.Count, target), target);
    } else if (data.Count >= target) {
        UploadIntegra();
    }
}

void SailboatItem::RivalInit(const SailboatItemInfo& entry, int target) {
    Picture(Head, "icon/head_icon_" + std::to_string(entry.json_userid));
    Picture(Frame, "icon/frame_icon_" + std::to_string(entry.json_frame_id));
    Picture(TextBg, "icon/sailboat_count_1");
    Score(Text, std::min(entry.integral, target), kRivalColour);
    SetX(RaceRules::BoatX(Width(), entry.integral, target));
}

void SailboatItem::GuideInit() {
    engine::Tweens::Kill(node());
    Picture(Head, "icon/head_icon_0");
    Picture(Frame, "icon/frame_icon_0");
    Picture(TextBg, "icon/sailboat_count_1");
    Score(Text, 0, kRivalColour);
    // A score of 0 against a target of 1 gives the start of the track without needing the real
    // race's target.
    SetX(RaceRules::BoatX(Width(), 0, 1));
}

void SailboatItem::MoveAnimation(float x, int target) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr) mgr->ShowTopMask();
    // The duration comes from the distance between the boat's current x and its goal, so SetX must
    // have run before this.
    const float seconds = RaceRules::MoveSeconds(node()->localPosition().x, x);
    const engine::Handle<SailboatItem> held = handle<SailboatItem>();
    engine::Tweens::LocalMoveX(node(), x, seconds).SetDelay(kMoveDelay).SetEase(engine::Ease::Linear).OnComplete([held, target] {
        SailboatItem* lane = held.get();
        if (!lane) return;
        if (CanvasMgr* m = CanvasMgr::getInstance()) m->HideTopMask();
        // The count is read again on arrival, so points gained during the glide can still finish
        // the race.
        if (RecordOf(Player().SailboatData).Count >= target) lane->UploadIntegra();
    });
}

// Turns the wait state on for the row's finishDelay; IntegralSuccess turns it off again.
void SailboatItem::UploadIntegra() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->WaitStatus(true);
    const engine::Handle<SailboatItem> held = handle<SailboatItem>();
    ExtendTools::SetTimeOut(this, [held] {
        if (SailboatItem* lane = held.get()) lane->IntegralSuccess();
    }, RaceRows::Sailboat().finishDelay);
}

void SailboatItem::IntegralSuccess() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (mgr) mgr->WaitStatus(false);
    const std::vector<CommodityItem> paid = RaceEvent::FinishAndPay(RaceRows::Sailboat());
    // From now on the panel's place buttons look one level below the record's, so they keep
    // showing the race just run.
    if (Script) Script->SetIsRefreshReward(false);
    if (!paid.empty()) Reward(paid);
}

// The reward is already granted and saved with the finish; the panel only shows it.
void SailboatItem::Reward(const std::vector<CommodityItem>& paid) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    const engine::Handle<SailboatPanel> panel = Script ? Script->handle<SailboatPanel>() : engine::Handle<SailboatPanel>();
    mgr->ShowGetPiecePanel(paid, [panel] {
        SailboatData& data = RecordOf(Player().SailboatData);
        CanvasMgr* m = CanvasMgr::getInstance();
        // The flag is cleared and saved before the panel is queued, so the second tutorial is
        // offered once. The early return skips the close below.
        if (data.IsSecondGuide && m) {
            data.IsSecondGuide = false;
            PlayerDataManager::Save();
            // The queued callback fetches the manager again instead of keeping m, as it may run
            // later.
            m->InsertBulletBox(RaceRows::Sailboat().panel, [] {
                if (CanvasMgr* again = CanvasMgr::getInstance()) RaceEvent::ShowSailboatPanel(*again, true);
            });
            return;
        }
        if (SailboatPanel* p = panel.get()) p->OnClickedCloseBtn();
    }, kRewardTitleRow);
}

void SailboatItem::UpdateCheckboardSailboatProgress() const { RaceEvent::RefreshCard(RaceRows::Sailboat().activity); }

}  // namespace game
