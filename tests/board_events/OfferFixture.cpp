/*
 * Puts a recording host under the platform layer and connects the game's reward routes, so a test
 * can start a purchase or video and answer it by hand. The host, the routes and the item lookup
 * live in global objects, so TearDown takes them out again before the base is torn down. A test
 * usually schedules the event, sets its stage, clicks, and then calls Pay or Watch to deliver the
 * answer.
 */
#include "OfferFixture.h"

#include "core/ActivityInfo.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/EventInitialisers.h"
#include "game/GameMgr.h"
#include "game/RewardWiring.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"
#include "ui/GuideConfigs.h"

namespace board_events_test {

void OfferFixture::SetUp() {
    BoardEventFixture::SetUp();
    // The host goes in before PlatfromInit, so the start-up already finds it in place.
    game::NativeHost::Install(host_);
    game::PlatfromMgr::getInstance()->PlatfromInit();
    game::ConnectRewardRoutes(game::UtilTools::getInstance().rewardRoutes);
    game::UtilTools::getInstance().MergeItemInfo = [this](int id) { return tables_.MergeItemInfoExcelData.GetExcelItem(id); };
    mgr_->GuideData = game::GuideConfigs::Load();
}

void OfferFixture::TearDown() {
    // The lookup lambda captures this fixture, so leaving it in the singleton would let a later
    // test call into a destroyed object.
    game::UtilTools::getInstance().rewardRoutes = game::RewardRoutes();
    game::UtilTools::getInstance().MergeItemInfo = nullptr;
    game::NativeHost::Install(nullptr);
    BoardEventFixture::TearDown();
}

void OfferFixture::Schedule(const game::BoardEventRow& spec, const std::string& param, int left) {
    game::ActivityInfo info;
    info.activity_number = spec.activity;
    info.activity_param = param;
    info.start_time = now_ - 3600;
    info.end_time = now_ + left;
    game::EventServices services;
    services.now = [this] { return now_; };
    services.save = [] {};
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game::EventInitialisers(*game::GameMgr::getInstance(), game::Player(), services).Init(info));
}

void OfferFixture::Running(const game::BoardEventRow& spec, bool running) {
    hud_->*spec.stage = running ? game::ActivityStage::Ing : game::ActivityStage::None;
}

void OfferFixture::Pay(bool ok) {
    engine::Application::SendMessage("AndroidMgr", "GooglePayOver", ok ? "true" : "false");
    // The clock moves after the answer is delivered, so the reward is still handled at the old
    // time.
    now_ += 1;
}

void OfferFixture::Watch(bool ok) {
    engine::Application::SendMessage("AndroidMgr", "PlayAdsOver", ok ? "true" : "false");
    now_ += 1;
}

std::string OfferFixture::TextAt(const game::BasePanel& panel, const std::string& path) const {
    const engine::Node* n = panel.node()->Find(path);
    const auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

bool OfferFixture::ShownAt(const game::BasePanel& panel, const std::string& path) const {
    const engine::Node* n = panel.node()->Find(path);
    // A node that is active itself but sits under an inactive parent counts as not shown.
    return n && n->activeInHierarchy();
}

}  // namespace board_events_test
