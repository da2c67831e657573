/*
 * Drives the platform facade and its Android variant against a recording host and checks both
 * directions of the traffic. The usual path is a call on the facade, a look at the operation name
 * and arguments the host recorded, then the host's reply through Answer and a check of callbacks,
 * player data and the order of `events`. A reply uses up the callbacks that wait for it. Purchases
 * also depend on `now`, so tests step the clock before they buy again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Node.h"
#include "engine/Time.h"
#include "net/AndroidMgr.h"
#include "net/BridgeFixture.h"
#include "support/LogCapture.h"

namespace bridge_test {
namespace {

using game::PlatfromMgr;
using game::PlatformType;

TEST_F(BridgeTest, SetUpMakesTheAndroidVariantUnderTheScenesFacade) {
    EXPECT_EQ(PlatfromMgr::getInstance(), bridge);
    EXPECT_EQ(bridge->node()->name(), "[PlatfromMgr]");
    engine::Node* child = bridge->node()->Find("AndroidMgr");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(bridge->Platfrom.get(), child->GetComponent<game::AndroidMgr>());
    EXPECT_EQ(bridge->Type, PlatformType::ANDROID);
    EXPECT_EQ(bridge->BackPlatfromName(), "android");
    EXPECT_TRUE(bridge->BackPlatfromType(PlatformType::ANDROID));
    EXPECT_FALSE(bridge->BackPlatfromType(PlatformType::IOS));
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(game::ConfigMgr::CheckerboardOperateInterval, 150);
}

TEST_F(BridgeTest, OperationsReachTheHostByNameWithTheirArguments) {
    struct Case {
        std::function<void(PlatfromMgr&)> call;
        std::string operation;
        std::vector<std::string> args;
    };
    // Arguments arrive as text, and some are changed on the way: event 3001_1 goes out as A3001_1,
    // and Vibrate(0.5f) as 100. Evaluate and ForceUpdates both end in JumpPlay without arguments,
    // so the host can't tell them apart.
    const std::vector<Case> cases = {
        {[](PlatfromMgr& b) { b.SendUmengEvent("3001_1"); }, "clickEvent", {"A3001_1"}},
        {[](PlatfromMgr& b) { b.Copy("10086"); }, "CopyID", {"10086"}},
        {[](PlatfromMgr& b) { b.Jump(); }, "JumpOtherGame", {}},
        {[](PlatfromMgr& b) { b.JumpFb(); }, "openFb", {}},
        {[](PlatfromMgr& b) { b.Evaluate(); }, "JumpPlay", {}},
        {[](PlatfromMgr& b) { b.ForceUpdates(); }, "JumpPlay", {}},
        {[](PlatfromMgr& b) { b.HidePic(); }, "hidePic", {}},
        {[](PlatfromMgr& b) { b.Vibrate(0.5f); }, "Vibrate", {"100"}},
        {[](PlatfromMgr& b) { b.SetUserId("42", "token-x"); }, "setUserId", {"42", "token-x"}},
        {[](PlatfromMgr& b) { b.ShowTestInterstitialAd(); }, "PlayInsAdVideo", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Emptied for each case, so a size of 1 proves there was no extra call and index 0 belongs
        // to this case.
        host->calls.clear();
        c.call(*bridge);
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0].operation, c.operation);
        EXPECT_EQ(host->calls[0].args, c.args);
    }
    host->results["LanguageInit"] = "3";
    host->results["GetVsersionName"] = "2.4.1";
    EXPECT_EQ(bridge->GetLanguage(), "3");
    EXPECT_EQ(bridge->GetVsersionName(), "2.4.1");
}

TEST_F(BridgeTest, VibrationSwitchedOffNeverReachesTheHost) {
    Player().SettingData->Vibrate = false;
    bridge->Vibrate();
    EXPECT_EQ(host->Count("Vibrate"), 0);
}

TEST_F(BridgeTest, ASecondPurchaseInTheSameSecondOnlyShowsTheToast) {
    Player().UserLoginSave->userid = "77";
    Player().UserLoginSave->accesstoken = "tok";
    int first = 0, second = 0;
    // Both purchases fall in one value of `now`. The second would raise `second` from either
    // callback, so 0 at the end shows that neither was kept.
    bridge->Buy(12, "1_12", [&] { ++first; }, nullptr);
    bridge->Buy(13, "1_13", [&] { ++second; }, [&] { ++second; });
    ASSERT_EQ(host->Count("GooglePay"), 1);
    EXPECT_EQ(host->calls[0].args, (std::vector<std::string>{"12", "1_12", "77", "tok"}));
    EXPECT_EQ(events, (std::vector<std::string>{"mask on", "toast 469"}));
    EXPECT_EQ(static_cast<game::AndroidMgr*>(bridge->Platfrom.get())->PriceInfo, "1_12");

    Answer("GooglePayOver", "true");  // the first purchase's callbacks stayed in place
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    ++now;
    bridge->Buy(13, "1_13", nullptr, nullptr);
    EXPECT_EQ(host->Count("GooglePay"), 2);
}

// A second tap a second later, while the host still works on the first purchase, must not
// take the first one's place: the first is granted once, the second never reaches the host.
TEST_F(BridgeTest, APurchaseWhileAnotherWaitsIsRefusedAndTheFirstIsGrantedOnce) {
    testing_support::LogCapture log;
    int first = 0, second = 0;
    // A failure adds 100, so a wrong ending shows in the number: 2 would be a double grant, 101 a
    // success and a failure.
    bridge->Buy(12, "1_12", [&] { ++first; }, [&] { first += 100; });
    // Five seconds rule out the same-second check, which leaves the purchase still waiting as the
    // reason for the refusal.
    now += 5;
    bridge->Buy(13, "1_13", [&] { ++second; }, [&] { ++second; });
    EXPECT_EQ(host->Count("GooglePay"), 1);
    EXPECT_TRUE(log.Saw("purchase 1_13 refused"));
    EXPECT_EQ(static_cast<game::AndroidMgr*>(bridge->Platfrom.get())->PriceInfo, "1_12");
    Answer("GooglePayOver", "true");
    Answer("GooglePayOver", "true");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ++now;
    bridge->Buy(13, "1_13", [&] { ++second; }, nullptr);
    EXPECT_EQ(host->Count("GooglePay"), 2);
    Answer("GooglePayOver", "true");
    EXPECT_EQ(second, 1);
}

TEST_F(BridgeTest, APurchaseAnswerSetsThePayTimeAndOnlyTrueSucceeds) {
    for (const std::string text : {"true", "false", "", "TRUE"}) {
        SCOPED_TRACE(text);
        Player().IsPaidPlayers = false;
        Player().StoreData->PayTime = 0;
        events.clear();
        // Each round buys again, and within the same second the purchase would be turned away as a
        // repeat.
        ++now;
        std::vector<std::string> ran;
        // Records whether the paid flag was already set when the callback ran. The plain "success"
        // expected below means the flag is set after the callback, so a callback can't rely on it.
        bridge->Buy(5, "3_5", [&] { ran.push_back(Player().IsPaidPlayers ? "success after flag" : "success"); },
                    [&] { ran.push_back("fail"); });
        Answer("GooglePayOver", text);
        const bool ok = text == "true";
        EXPECT_EQ(ran, std::vector<std::string>{ok ? "success" : "fail"});
        // A purchase lifts the mask before the upload; a video does so after it.
        EXPECT_EQ(events, (std::vector<std::string>{"mask on", "mask off", "upload"}));
        // Read back through Saved() rather than Player(). PayTime moves on a failed answer too,
        // while the flag follows the result.
        const auto saved = Saved();
        EXPECT_EQ(saved.IsPaidPlayers, ok);
        EXPECT_EQ(saved.StoreData->PayTime, 1767312000);  // the next day's start after 2026-01-01
    }
}

TEST_F(BridgeTest, RepeatedOrUnsolicitedAnswersGrantNothing) {
    testing_support::LogCapture log;
    int granted = 0, failed = 0;
    Answer("GooglePayOver", "true");
    Answer("PlayAdsOver", "true");
    EXPECT_TRUE(log.Saw("nothing granted"));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(Player().IsPaidPlayers);

    bridge->Buy(5, "3_5", [&] { ++granted; }, [&] { ++failed; });
    Answer("GooglePayOver", "true");
    Answer("GooglePayOver", "true");
    Answer("GooglePayOver", "false");
    bridge->ShowVideo([&] { ++granted; }, [&] { ++failed; });
    Answer("PlayAdsOver", "true");
    Answer("PlayAdsOver", "true");
    // One grant from the purchase and one from the video: 1 + 1 = 2. Taking the repeated successes
    // as well would give 4.
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(BridgeTest, AVideoEndsWithItsCallbackThenUploadSaveAndMask) {
    for (const std::string text : {"true", "false"}) {
        SCOPED_TRACE(text);
        events.clear();
        // The clock stands still between the rounds, so videos aren't held to one request a second
        // as purchases are.
        bridge->ShowVideo([&] { events.push_back("success"); }, [&] { events.push_back("fail"); });
        EXPECT_EQ(host->calls.back().operation, "showVideoAd");
        Answer("PlayAdsOver", text);
        // The callback runs before the upload, so what it grants is in place by then.
        EXPECT_EQ(events, (std::vector<std::string>{"mask on", text == "true" ? "success" : "fail", "upload", "mask off"}));
    }
}

TEST_F(BridgeTest, TheAdvertisingIdIsAnsweredOnce) {
    std::vector<std::string> ids;
    bridge->GaidInit([&](const std::string& id) { ids.push_back(id); });
    EXPECT_EQ(host->calls.back().operation, "getGaid");
    Answer("GaidInit", "ad-1");
    Answer("GaidInit", "ad-2");
    EXPECT_EQ(ids, std::vector<std::string>{"ad-1"});
}

TEST_F(BridgeTest, InterstitialsFollowTheGroupPacing) {
    struct Case {
        int point;
        bool group2, group3, group4;
    };
    // Group 1 isn't due at any of these points, and point 0 is due for the other three. Point 20
    // is due for groups 2 and 4 but not 3, point 24 is the reverse, and 7 is due for none.
    for (const Case c : {Case{0, true, true, true}, Case{20, true, false, true}, Case{24, false, true, false},
                         Case{7, false, false, false}}) {
        SCOPED_TRACE(c.point);
        EXPECT_FALSE(PlatfromMgr::InterstitialDue(1, c.point));
        EXPECT_EQ(PlatfromMgr::InterstitialDue(2, c.point), c.group2);
        EXPECT_EQ(PlatfromMgr::InterstitialDue(3, c.point), c.group3);
        EXPECT_EQ(PlatfromMgr::InterstitialDue(4, c.point), c.group4);
    }
    int ran = 0;
    // In group 1 no ad is requested, yet this callback runs at once and the caller's flow goes on.
    bridge->ShowInterstitialAd([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(host->calls.empty());

    Player().InterstitialData->Point = 20;
    bridge->ShowSmallInterstitialAd([&] { ++ran; });  // group 1: nothing, not even the callback
    // Point 20 is due in group 4, so one ad is asked for. `ran` reaches 2 without an Answer: this
    // callback doesn't wait for the host's reply.
    group = 4;
    bridge->ShowSmallInterstitialAd([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(host->Count("PlayInsAdVideo"), 1);
    EXPECT_EQ(Player().InterstitialData->Count, 1);
    EXPECT_EQ(Player().InterstitialData->IntervalTime, now);
}

TEST_F(BridgeTest, WithoutAHostRequestsFailAtOnceAndReleaseTheMask) {
    // The host is taken away first, then the variant is used directly, without the facade. Each
    // request has to end inside its own call, because no reply can come.
    game::NativeHost::Install(nullptr);
    auto* variant = engine::Node::Create("Unhosted")->AddComponent<game::AndroidMgr>();
    std::vector<std::string> ran;
    variant->Buy(1, "1_1", [&] { ran.push_back("bought"); }, [&] { ran.push_back("no purchase"); });
    variant->ShowVideo([&] { ran.push_back("watched"); }, [&] { ran.push_back("no video"); });
    variant->UserTouristLogin(nullptr, [&] { ran.push_back("no login"); });
    variant->GetUserGaid([&](const std::string& id) { ran.push_back("gaid '" + id + "'"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"no purchase", "no video", "no login", "gaid ''"}));
    EXPECT_EQ(variant->GetLanguage(), "1");
    EXPECT_EQ(events.back(), "mask off");
}

}  // namespace
}  // namespace bridge_test
