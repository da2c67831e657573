/*
 * Runs a screen wipe on simulated time and checks when it covers, when it opens and which texture
 * it wears. Show starts the wipe, and RunFor then carries it past its two callbacks, which write
 * to a shared log so that their order can be compared. The mask material's _TexScale tells how far
 * the wipe is, from 0 to kCovered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigMgr.h"
#include "engine/Image.h"
#include "engine/UiFixture.h"
#include "ui/Transition.h"

namespace {

using game::CheckerboardType;
using game::Transition;

class TransitionTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Node* wipe = canvas_->AddChild("Transition");
        wipe->AddComponent<engine::Image>();
        transition_ = wipe->AddComponent<Transition>();
        // Init leaves the wipe hidden, which the first test relies on before it calls Show.
        transition_->Init();
    }
    float TexScale() const { return transition_->MaskMaterial->GetFloat("_TexScale"); }
    bool Shown() const { return transition_->node()->activeSelf(); }

    Transition* transition_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(TransitionTest, CoversThenOpensAtTheRightMoments) {
    EXPECT_FALSE(Shown());
    transition_->Show(true, [this] { log_.push_back("covered"); }, [this] { log_.push_back("open"); },
                      CheckerboardType::Alice);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(transition_->MaskMaterial->GetTexture("_MainTex"), "icon/transition_icon_1");
    EXPECT_EQ(transition_->MaskMaterial->GetColor("_RimColor"), game::ConfigMgr::TransitionColorList[1]);
    // The waits bracket each callback: "covered" has to come between 0.45 and 0.55 s after Show,
    // "open" between 1.0 and 1.1 s.
    RunFor(0.45);
    EXPECT_TRUE(log_.empty());
    RunFor(0.1);
    EXPECT_EQ(log_, std::vector<std::string>{"covered"});
    EXPECT_FLOAT_EQ(TexScale(), Transition::kCovered);
    RunFor(0.45);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_TRUE(Shown());
    RunFor(0.1);
    EXPECT_EQ(log_, (std::vector<std::string>{"covered", "open"}));
    EXPECT_FLOAT_EQ(TexScale(), 0);
    EXPECT_FALSE(Shown());
}

TEST_F(TransitionTest, LeavingABoardKeepsTheLook) {
    transition_->UpdateTextureAndColor(CheckerboardType::Wizard);
    // With false as the first argument the board type is ignored: Normal does not replace Wizard's
    // icon. Both callbacks are null, and the run of 1.2 s passes the moments at which they would
    // be called.
    transition_->Show(false, nullptr, nullptr, CheckerboardType::Normal);
    EXPECT_EQ(transition_->MaskMaterial->GetTexture("_MainTex"), "icon/transition_icon_2");
    RunFor(1.2);
    EXPECT_FALSE(Shown());
}

TEST_F(TransitionTest, ASecondWipeRestartsAndEveryCallbackRuns) {
    transition_->Show(true, [this] { log_.push_back("covered1"); }, [this] { log_.push_back("open1"); },
                      CheckerboardType::Normal);
    RunFor(0.3);
    // At 0.3 s neither callback of the first wipe is due yet. The second Show runs both at once,
    // in order, before its own wipe starts again from scale 0, so code waiting on the first wipe
    // is not left hanging.
    transition_->Show(true, [this] { log_.push_back("covered2"); }, [this] { log_.push_back("open2"); },
                      CheckerboardType::Normal);
    EXPECT_EQ(log_, (std::vector<std::string>{"covered1", "open1"}));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(TexScale(), 0);
    RunFor(1.2);
    EXPECT_EQ(log_, (std::vector<std::string>{"covered1", "open1", "covered2", "open2"}));
    EXPECT_FALSE(Shown());
}

TEST_F(TransitionTest, AnUnknownBoardKeepsTheLook) {
    transition_->UpdateTextureAndColor(CheckerboardType::Easter);
    // The value 9 has no look of its own, so Easter's icon stays.
    transition_->UpdateTextureAndColor(static_cast<CheckerboardType>(9));
    EXPECT_EQ(transition_->MaskMaterial->GetTexture("_MainTex"), "icon/transition_icon_3");
}

}  // namespace
