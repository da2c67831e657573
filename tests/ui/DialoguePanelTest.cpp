/*
 * Plays conversations on the dialogue panel and checks them at chosen moments: the bars come in,
 * the speaker slides in, the frame opens and the text types out. A tap moves to the next line, and
 * the tap after the last one sends the bars out, closes the panel and reports back. The panel is
 * cached between openings, so its portraits and changes made to them carry over. Hooks record what
 * the panel asks of the rest of the game.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "engine/Image.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "ui/DialoguePanel.h"

namespace ui_test {
namespace {

using game::CharacterType;
using game::DialoguePanel;
using game::PlotDialogueEdit;

constexpr const char* kBtn = "Canvas/GameCanvas/panelParent/DialoguePanel/Btn";
constexpr int kLongRow = 90001;  // 120 characters
constexpr int kGreetingRow = 90002;
constexpr int kShortRow = 90003;
constexpr int kFeierNameRow = 90010;
// The colour of a portrait that is not speaking; the speaker's is 1.
constexpr float kDimmed = 93 / 255.0f;

PlotDialogueEdit Line(CharacterType type, bool isLeft, int languageId, bool isCall = false) {
    PlotDialogueEdit line;
    line.Type = type;
    line.IsLeft = isLeft;
    line.LanguageId = languageId;
    line.IsCall = isCall;
    return line;
}

class DialoguePanelTest : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        // A language row is the id, the text and then empty columns for the other languages. The
        // long text is 120 characters so that typing takes two seconds and can be caught halfway.
        AddLanguageRows(std::to_string(kLongRow) + "," + std::string(120, 'a') + ",,,,,,,,,,\n" +
                        std::to_string(kGreetingRow) + ",Hello |A|!,,,,,,,,,,\n" + std::to_string(kShortRow) +
                        ",Hi.,,,,,,,,,,\n" + std::to_string(kFeierNameRow) + ",Feier,,,,,,,,,,\n");
        auto& hooks = mgr().dialogueHooks();
        // Feier alone has a name row here. The empty answer for the others lets the Queen's test
        // show that her name does not come from this hook.
        hooks.roleNameRow = [](CharacterType type) -> std::optional<int> {
            if (type == CharacterType::Feier) return kFeierNameRow;
            return std::nullopt;
        };
        hooks.missionEditPanelMaskStatus = [this](bool on) { maskCalls_.push_back(on); };
        hooks.hideAllDialogue = [this] { ++hideAll_; };
        hooks.roleDialogue = [this](CharacterType type) { speakers_.push_back(type); };
    }

    DialoguePanel& Open(std::vector<PlotDialogueEdit> lines) {
        // The callback's argument is stored rather than checked here, so a test can also see that
        // no report has come yet.
        mgr().ShowDialoguePanel(std::move(lines), false, [this](bool isCall) { reports_.push_back(isCall); });
        auto* panel = dynamic_cast<DialoguePanel*>(mgr().GetPanel("DialoguePanel"));
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Bars in, the speaker slides in and the frame opens.
    void UntilTyping() { RunFor(0.95); }
    static engine::Node* Portrait(const DialoguePanel& panel, CharacterType type) { return panel.RoleNode(type); }

    std::vector<bool> maskCalls_;
    std::vector<bool> reports_;
    std::vector<CharacterType> speakers_;
    int hideAll_ = 0;
};

TEST_F(DialoguePanelTest, BarsComeInThenTheLineTypesAtSixtyCharactersASecond) {
    DialoguePanel& panel = Open({Line(CharacterType::Feier, true, kLongRow)});
    EXPECT_TRUE(mgr().TopMask->activeSelf());  // no touches while the bars come in
    EXPECT_EQ(maskCalls_, std::vector<bool>{false});
    // The times add up from the opening: 0.32 has the bars in place with the speaker still moving,
    // and 0.95 has the speaker at rest and the typing about to begin.
    RunFor(0.32);
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_FLOAT_EQ(panel.Top->localPosition().y, 960 - 60);
    EXPECT_FLOAT_EQ(panel.Bottom->localPosition().y, -960 + 170);
    engine::Node* feier = Portrait(panel, CharacterType::Feier);
    EXPECT_TRUE(feier->activeSelf());
    EXPECT_LT(feier->localPosition().x, -250);  // still sliding in from 300 further out
    EXPECT_FLOAT_EQ(feier->localScale().x, -1);  // the left side faces right
    EXPECT_EQ(panel.CharacterCount(true), 0);

    RunFor(0.63);
    EXPECT_FLOAT_EQ(feier->localPosition().x, -250);
    EXPECT_EQ(panel.CharacterCount(true), 120);
    // At 1.95 seconds about 60 of the 120 characters are out; at 2.97 the two seconds of typing
    // are over.
    RunFor(1.0);
    EXPECT_GT(panel.VisibleCharacters(true), 0);
    EXPECT_LT(panel.VisibleCharacters(true), 120);
    // The label holds just the typed part of the line, so its length has to agree with the visible
    // count.
    EXPECT_EQ(panel.LeftDesc->text().size(), static_cast<size_t>(panel.VisibleCharacters(true)));
    RunFor(1.02);
    EXPECT_EQ(panel.VisibleCharacters(true), 120);
    EXPECT_EQ(panel.LeftDesc->text(), std::string(120, 'a'));
    EXPECT_EQ(speakers_, std::vector<CharacterType>{CharacterType::Feier});
}

TEST_F(DialoguePanelTest, ATouchGoesOnAtOnceAndTheSameSpeakerDoesNotSlideInAgain) {
    DialoguePanel& panel = Open({Line(CharacterType::Feier, true, kLongRow), Line(CharacterType::Feier, true, kShortRow)});
    UntilTyping();
    RunFor(0.5);
    ASSERT_LT(panel.VisibleCharacters(true), 120);
    // A tap in the middle of typing drops the rest of the line and starts the next one; it does
    // not first fill in the whole text.
    Tap(kBtn);
    EXPECT_EQ(panel.TalkCount, 2);
    EXPECT_EQ(panel.CharacterCount(true), 3);
    // The same character goes on speaking on the same side, so the portrait is at its resting
    // place right after the tap.
    EXPECT_FLOAT_EQ(Portrait(panel, CharacterType::Feier)->localPosition().x, -250);
    // Three characters at sixty a second take 0.05 seconds, so the short line is complete.
    RunFor(0.1);
    EXPECT_EQ(panel.LeftDesc->text(), "Hi.");
    RunFor(1.0);  // the first line's late steps change nothing
    EXPECT_EQ(panel.LeftDesc->text(), "Hi.");
}

TEST_F(DialoguePanelTest, ChangingSidesBringsTheSpeakerInAgainAndKeepsTheOtherSideDimmed) {
    DialoguePanel& panel = Open({Line(CharacterType::Feier, true, kShortRow), Line(CharacterType::Paul, false, kShortRow),
                                 Line(CharacterType::Feier, true, kShortRow)});
    UntilTyping();
    Tap(kBtn);
    engine::Node* feier = Portrait(panel, CharacterType::Feier);
    engine::Node* paul = Portrait(panel, CharacterType::Paul);
    EXPECT_TRUE(panel.Right->activeSelf());
    EXPECT_FALSE(panel.Left->activeSelf());
    // The right side rests at x 220 and the slide starts at 520, so a value above 470 means it has
    // only just begun.
    EXPECT_GT(paul->localPosition().x, 220 + 250);  // sliding in from 300 further out
    EXPECT_FLOAT_EQ(paul->localScale().x, 1);
    EXPECT_TRUE(feier->activeSelf());
    // A portrait's sign gives the way it faces and its size shows who speaks: -1 while speaking on
    // the left, -0.8 while listening there, and 1 and 0.8 on the right.
    EXPECT_FLOAT_EQ(feier->localScale().x, -0.8f);
    EXPECT_FLOAT_EQ(feier->GetComponent<engine::Image>()->color().r, kDimmed);
    EXPECT_FLOAT_EQ(paul->GetComponent<engine::Image>()->color().r, 1);
    RunFor(0.7);
    EXPECT_EQ(panel.RightDesc->text(), "Hi.");

    Tap(kBtn);
    EXPECT_EQ(panel.LeftType, CharacterType::Feier);
    // The right side no longer counts as having a speaker, although Paul stays visible and dimmed.
    // A side's type therefore does not tell whether a portrait is shown there, and a return to
    // that side slides in anew.
    EXPECT_EQ(panel.RightType, CharacterType::None);
    EXPECT_LT(feier->localPosition().x, -250 - 250);  // slides in again
    EXPECT_FLOAT_EQ(feier->localScale().x, -1);
    EXPECT_TRUE(paul->activeSelf());
    EXPECT_FLOAT_EQ(paul->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(paul->GetComponent<engine::Image>()->color().g, kDimmed);
    EXPECT_FALSE(Portrait(panel, CharacterType::Queen)->activeSelf());
    // The speaker becomes the last child of Role and is drawn over the other portraits.
    EXPECT_EQ(Portrait(panel, CharacterType::Feier)->GetSiblingIndex(), panel.Role->childCount() - 1);
}

TEST_F(DialoguePanelTest, NamesComeFromTheCharacterRowsTheQueenHasHerOwnAndLinesNameThePlayer) {
    PlotDialogueEdit queen = Line(CharacterType::Queen, true, kGreetingRow);
    // Frame picks which of the side's name frames opens. The chosen one has scale 1 and the others
    // 0; they are not deactivated.
    queen.Frame = 1;
    DialoguePanel& panel = Open({queen, Line(CharacterType::Feier, false, kShortRow)});
    UntilTyping();
    RunFor(0.5);
    // The mark |A| in the language row is replaced by the player's name before the text is typed.
    EXPECT_EQ(panel.LeftDesc->text(), "Hello Clerk!");
    EXPECT_EQ(panel.LeftIcon[1]->Find("name")->GetComponent<engine::Text>()->text(), "Queen");
    EXPECT_FLOAT_EQ(panel.LeftIcon[1]->localScale().x, 1);
    EXPECT_FLOAT_EQ(panel.LeftIcon[0]->localScale().x, 0);
    Tap(kBtn);
    EXPECT_EQ(panel.RightIcon[0]->Find("name")->GetComponent<engine::Text>()->text(), "Feier");
    EXPECT_FLOAT_EQ(panel.LeftIcon[1]->localScale().x, 0);
}

TEST_F(DialoguePanelTest, AfterTheLastLineTheBarsLeaveThePanelClosesAndReportsTheLastLinesCall) {
    struct Case {
        std::vector<PlotDialogueEdit> lines;
        bool reported;
    };
    const std::vector<Case> cases = {
        {{Line(CharacterType::Feier, true, kShortRow), Line(CharacterType::Paul, false, kShortRow, true)}, true},
        {{Line(CharacterType::Feier, true, kShortRow, true), Line(CharacterType::Paul, false, kShortRow)}, false},
        {{}, false},  // nothing to say: it closes as soon as the bars are in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        reports_.clear();
        maskCalls_.clear();
        hideAll_ = 0;
        DialoguePanel& panel = Open(c.lines);
        UntilTyping();
        // One tap per line: each but the last brings the next line, and the last starts the
        // closing. Without lines there is no tap, and the panel has closed by itself during the
        // wait above.
        for (size_t i = 0; i < c.lines.size(); ++i) Tap(kBtn);
        EXPECT_EQ(hideAll_, 1);
        if (!c.lines.empty()) {
            // The bars take between 0.2 and 0.4 seconds to leave, and the report must wait until
            // they are gone.
            RunFor(0.2);
            EXPECT_TRUE(reports_.empty());  // the bars are still leaving
        }
        RunFor(0.2);
        EXPECT_EQ(reports_, std::vector<bool>{c.reported});
        EXPECT_FALSE(mgr().IsPanelActive("DialoguePanel"));
        EXPECT_FALSE(mgr().TopMask->activeSelf());
        // The mission panel's mask is switched off at the opening and on again at the close, one
        // call each, so the pair stays balanced.
        EXPECT_EQ(maskCalls_, (std::vector<bool>{false, true}));
        EXPECT_FLOAT_EQ(panel.Top->localPosition().y, 960 + 70);
    }
}

TEST_F(DialoguePanelTest, AnAnimatedPortraitWearsTheSkinInUseAndPlaysItsExpression) {
    const auto data = engine::SkeletonData::Parse(R"({"animations": [{"name": "plot-stand", "duration": 1},
        {"name": "smile", "duration": 1}], "skins": [{"name": "default1"}, {"name": "new2"}]})", "test");
    ASSERT_NE(data, nullptr);
    game::UtilTools::GetCharacterData(CharacterType::Feier).UseId = 2;
    // Opened without lines simply to have the panel created; it closes itself within the second
    // that follows. The portrait can then be changed before a real line uses it.
    mgr().ShowDialoguePanel({}, false, nullptr);
    auto* panel = dynamic_cast<DialoguePanel*>(mgr().GetPanel("DialoguePanel"));
    ASSERT_NE(panel, nullptr);
    RunFor(1.0);
    engine::Node* feier = panel->RoleNode(CharacterType::Feier);
    // The still image is swapped for a skeleton on the same node. Later openings reuse the cached
    // panel and so find this figure.
    feier->RemoveComponent(feier->GetComponent<engine::Image>(), true);
    auto* figure = feier->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(data);

    struct Case {
        const char* expres;
        const char* playing;
    };
    // The data knows "plot-stand" and "smile", so "frown" and the empty expression both fall back
    // to standing.
    for (const Case& c : {Case{"smile", "smile"}, Case{"frown", "plot-stand"}, Case{"", "plot-stand"}}) {
        SCOPED_TRACE(c.expres);
        PlotDialogueEdit line = Line(CharacterType::Feier, true, kShortRow);
        line.Expres = c.expres;
        Open({line});
        UntilTyping();
        // UseId 2 was set before the opening and selects the skin "new2"; the other skin in the
        // data shows that the choice is made by id.
        EXPECT_EQ(figure->skinName(), "new2");
        EXPECT_FLOAT_EQ(figure->color().r, 1);
        ASSERT_NE(figure->GetCurrent(0), nullptr);
        EXPECT_EQ(figure->GetCurrent(0)->animationName, c.playing);
        Tap(kBtn);
        // Lets the bars leave and the panel close, so the next case starts from a fresh opening.
        RunFor(0.7);
    }
}

TEST_F(DialoguePanelTest, ASpeakerWithoutAPortraitIsSkipped) {
    // Must exist before the panel opens, because the message is logged while the first line is
    // being started.
    testing_support::LogCapture log;
    DialoguePanel& panel = Open({Line(CharacterType::Cat, true, kShortRow), Line(CharacterType::Feier, false, kShortRow)});
    UntilTyping();
    EXPECT_TRUE(log.Contains("no portrait"));
    // Both lines have been taken without any tap: the cat's was passed over and Feier's is
    // showing. Stopping at the missing portrait would leave the player facing an empty dialogue.
    EXPECT_EQ(panel.TalkCount, 2);
    EXPECT_EQ(panel.RightType, CharacterType::Feier);
}

}  // namespace
}  // namespace ui_test
