/*
 * Holds the opener names as lists that take a macro X and apply it to each entry, so the same list
 * can produce declarations here and other code wherever it is expanded with another macro.
 * MG_EVENT_OPENERS joins the six regular groups and needs one macro for each;
 * MG_EVENT_OPENER_DECLARATIONS supplies the six that write member declarations.
 * MG_EVENT_OPENERS_OWN is not part of either and has to be expanded separately. Nothing is
 * declared on CanvasMgr until these macros are expanded in its class body, where names such as
 * Callback, CompleteCall, PieceType and CommodityItem must already be known.
 */
#pragma once

// Every opener of an event panel, grouped by what it takes. An entry is the opener's own name;
// the panel it opens is that name without "Show". Layers, fixed values and the steps before
// opening are in the table of EventOpeners.cpp; openers with a shape of their own are declared
// by hand on CanvasMgr.

namespace game {
// The arguments of openers of a shape of their own, declared with them.
struct IllustratedItemConfigs;
// Declared without its values, which is enough for the signature of ShowDressMapPanel and spares
// every includer the full definition. The underlying type is fixed as int, and the definition must
// agree with it or the program does not compile. Code that names one of the values needs the full
// definition. IllustratedItemConfigs above can stay incomplete in the same way, because it appears
// only inside a shared_ptr parameter.
enum class DressMapStatus : int;
}  // namespace game

#include "ui/SportsPanelStatus.h"  // the argument of ShowSportsPanel

// No argument; Init gets nothing (or the table's fixed flag).
#define MG_EVENT_OPENERS_NONE(X)                                                                                      \
    X(ShowFeierPassPanel) X(ShowPiggyBankDiamondPanel)                                                                 \
    X(ShowAlicePanel) X(ShowAliceExchangePanel) X(ShowAliceInfoPanel) X(ShowAlicePickPanel) X(ShowAliceEnergyPanel)    \
    X(ShowAliceGiftPanel)                                                                                              \
    X(ShowWizardPanel) X(ShowWizardExchangePanel) X(ShowWizardInfoPanel) X(ShowWizardPickPanel)                        \
    X(ShowWizardEnergyPanel) X(ShowWizardGiftPanel) X(ShowWizardStorePanel)                                            \
    X(ShowEasterPanel) X(ShowEasterExchangePanel) X(ShowEasterInfoPanel) X(ShowEasterPickPanel)                        \
    X(ShowEasterEnergyPanel) X(ShowEasterGiftPanel) X(ShowEasterStorePanel)                                            \
    X(ShowFishingPanel) X(ShowFishingListPanel) X(ShowFishingHelpPanel) X(ShowFishingStartPanel)                       \
    X(ShowFishingPassPanel) X(ShowFishingPickPanel) X(ShowFishingRewardPanel)                                          \
    X(ShowFarmPanel) X(ShowFarmEndPanel) X(ShowFarmStartPanel) X(ShowFarmPassPanel) X(ShowFarmPickPanel)               \
    X(ShowFarmWelfarePanel) X(ShowFarmRewardPanel)                                                                     \
    X(ShowDinosaurPanel) X(ShowDinosaurVortexPanel) X(ShowDinosaurPassPanel) X(ShowDinosaurPickPanel)                  \
    X(ShowDinosaurWelfarePanel) X(ShowDinosaurRewardPanel)                                                             \
    X(ShowCakePanel) X(ShowCakePassPanel) X(ShowCakePickPanel) X(ShowCakeWelfarePanel) X(ShowCakeRewardPanel)          \
    X(ShowJigsawPanel) X(ShowJigsawPassPanel) X(ShowJigsawPickPanel) X(ShowJigsawWelfarePanel)                         \
    X(ShowJigsawRewardPanel)                                                                                           \
    X(ShowMazePanel) X(ShowMazePassPanel) X(ShowMazePickPanel) X(ShowMazeRewardPanel)                                  \
    X(ShowTreasuremapPanel) X(ShowTreasuremapPassPanel) X(ShowTreasuremapPackPanel) X(ShowTreasuremapRewardPanel)      \
    X(ShowTripleMapPanel)                                                                                              \
    X(ShowCatchGooseStartPanel) X(ShowCatchGoosePanel)                                                                 \
    X(ShowScrewPanel)                                                                                                  \
    X(ShowLoongStartPanel)                                                                                             \
    X(ShowMonopolyPanel) X(ShowMonopolyNoticePanel) X(ShowMonopolyRewardPanel) X(ShowMonopolyPackPanel)                \
    X(ShowMonopolyExchangePanel)                                                                                       \
    X(ShowPinballPanel) X(ShowPinballPickPanel) X(ShowPinballInfoPanel) X(ShowPinballRewardPanel)                      \
    X(ShowBinggoPanel) X(ShowBinggoStartPanel) X(ShowBinggoPickPanel) X(ShowBinggoInfoPanel) X(ShowBinggoRewardPanel)  \
    X(ShowDifferentMapPanel) X(ShowDifferentPanel)                                                                     \
    X(ShowSeekGoodsMapPanel)                                                                                           \
    X(ShowFindPanel)                                                                                                   \
    X(ShowGardenPanel) X(ShowGardenStartPanel) X(ShowGardenPickPanel) X(ShowGardenHelpPanel) X(ShowGardenEndPanel)     \
    X(ShowSearchPanel) X(ShowSearchStartPanel) X(ShowSearchPickPanel) X(ShowSearchInfoPanel) X(ShowSearchEndPanel)     \
    X(ShowArchaeologyPanel) X(ShowArchaeologyStartPanel) X(ShowArchaeologyInfoPanel) X(ShowArchaeologyPickPanel)       \
    X(ShowArchaeologyWelfarePanel) X(ShowArchaeologyProgressPanel) X(ShowArchaeologyRewardPanel)                       \
    X(ShowTreasurePanel) X(ShowTreasurePackPanel)                                                                      \
    X(ShowHalloweenPanel) X(ShowHalloweenStartPanel) X(ShowHalloweenCannotPanel) X(ShowHalloweenEndPanel)              \
    X(ShowHalloweenExtendPanel) X(ShowHalloweenDoublePanel) X(ShowHalloweenPickPanel) X(ShowHalloweenProgressPanel)    \
    X(ShowHalloweenProgressInfoPanel) X(ShowHalloweenLimitedPanel) X(ShowHalloweenActivityCompletePanel)               \
    X(ShowThanksGivingPanel) X(ShowThanksGivingStartPanel) X(ShowThanksGivingCannotPanel)                              \
    X(ShowThanksGivingEndPanel) X(ShowThanksGivingExtendPanel) X(ShowThanksGivingDoublePanel)                          \
    X(ShowThanksGivingPickPanel) X(ShowThanksGivingProgressPanel) X(ShowThanksGivingProgressInfoPanel)                 \
    X(ShowThanksGivingLimitedPanel) X(ShowThanksGivingCompletePanel)                                                   \
    X(ShowCastleStartPanel) X(ShowCastleRefreshPanel) X(ShowCastlePickPanel) X(ShowCastleSuccessPanel)                 \
    X(ShowFruitStartPanel) X(ShowFruitRefreshPanel) X(ShowFruitPickPanel) X(ShowFruitSuccessPanel)                     \
    X(ShowIllustratedPanel) X(ShowIllustratedStartPanel) X(ShowIllustratedPassPanel) X(ShowIllustratedSurprisePanel)   \
    X(ShowIllustratedVideoPanel) X(ShowIllustratedTaskPanel) X(ShowIllustratedCollectPanel)                            \
    X(ShowIllustratedWishPanel) X(ShowIllustratedWishHelpPanel) X(ShowIllustratedSeekPanel)                            \
    X(ShowSailboatNoticePanel) X(ShowSailboatEndPanel)                                                                 \
    X(ShowSandPanel) X(ShowSandNoticePanel) X(ShowSandEndPanel)                                                        \
    X(ShowRacingRewardPanel) X(ShowRacingEndPanel)                                                                     \
    X(ShowSportsPreviewPanel) X(ShowSportsBalancePanel)                                                                \
    X(ShowBabyPanel) X(ShowBabyStartPanel) X(ShowBabyCollectPanel) X(ShowBabyPickPanel) X(ShowBabyHelpPanel)           \
    X(ShowBaileyNoticePanel)                                                                                           \
    X(ShowSeabedPanel) X(ShowSeabedNoticePanel)                                                                        \
    X(ShowAnnaPanel) X(ShowAnnaPickPanel)                                                                              \
    X(ShowPeakStartPanel) X(ShowPeakNoticePanel) X(ShowPeakStorePanel)                                                 \
    X(ShowChallengePanel)                                                                                              \
    X(ShowBlindboxPanel) X(ShowBlindboxNoticePanel) X(ShowBlindboxQuestionPanel) X(ShowBlindboxRewardPanel)            \
    X(ShowBlindboxCheckPanel)                                                                                          \
    X(ShowPushingPanel)                                                                                                \
    X(ShowMagicPanel) X(ShowMagicStartPanel) X(ShowMagicDemandPanel) X(ShowMagicPackPanel)                             \
    X(ShowBalloonPanel) X(ShowBalloonStorePanel)                                                                       \
    X(ShowChristmasTreePanel)                                                                                          \
    X(ShowDrawPanel) X(ShowDrawPackPanel)                                                                              \
    X(ShowFortunePanel) X(ShowFortunePickPanel) X(ShowFortuneInfoPanel) X(ShowFortuneRewardPanel)                      \
    X(ShowFortuneInsufficientPanel) X(ShowFortuneBoxPanel)                                                             \
    X(ShowDressRevivePanel) X(ShowDrizoPanel)

// One flag, handed to Init.
#define MG_EVENT_OPENERS_FLAG(X)                                                                                      \
    X(ShowAliceStartPanel, status) X(ShowWizardStartPanel, status) X(ShowEasterStartPanel, status)                     \
    X(ShowDinosaurStartPanel, isStart) X(ShowCakeStartPanel, isStart) X(ShowJigsawStartPanel, isStart)                 \
    X(ShowTripleLifePanel, isGiveup) X(ShowTripleFinishPanel, isFinish)                                                \
    X(ShowCatchGooseLifePanel, isGiveup) X(ShowCatchGooseFinishPanel, isFinish)                                        \
    X(ShowScrewLifePanel, isGiveup) X(ShowScrewFinishPanel, isFinish)                                                  \
    X(ShowLoongLifePanel, isGiveup) X(ShowLoongFinishPanel, isFinish)                                                  \
    X(ShowPinballStartPanel, isStart)                                                                                  \
    X(ShowHalloweenProgressEndPanel, isSuccess) X(ShowThanksGivingProgressEndPanel, isSuccess)                         \
    X(ShowRacingPanel, isComplete) X(ShowRacingRoundPanel, isStart)                                                    \
    X(ShowBaileyPanel, isEnd) X(ShowPushingPointPanel, isSussess)                                                      \
    X(ShowBalloonStartPanel, status) X(ShowFortuneStartPanel, isStart)

// One integer, handed to Init.
#define MG_EVENT_OPENERS_INT(X)                                                                                       \
    X(ShowFishingMovePanel, index) X(ShowFishingCompletePanel, index) X(ShowFishingBoxPanel, index)                    \
    X(ShowTriplePanel, point) X(ShowTriplePackPanel, type)                                                             \
    X(ShowCatchGoosePickPanel, type) X(ShowScrewPackPanel, type)                                                       \
    X(ShowLoongPanel, point) X(ShowLoongPickPanel, type)                                                               \
    X(ShowDifferentRevivePanel, type) X(ShowSeekGoodsPanel, index)                                                     \
    X(ShowDressPanel, index) X(ShowDressPickPanel, type)

// A flag handed to Init and the hide callback.
#define MG_EVENT_OPENERS_FLAG_CALL(X)                                                                                 \
    X(ShowFeierPassRewardPanel, isVip) X(ShowAliceCompletePanel, isComplete) X(ShowWizardCompletePanel, isComplete)    \
    X(ShowEasterCompletePanel, isComplete) X(ShowDifferentLifePanel, isGiveup) X(ShowSeekGoodsLifePanel, isGiveup)     \
    X(ShowCastleRewardPanel, isBuy) X(ShowFruitRewardPanel, isBuy)

// An integer handed to Init and the hide callback.
#define MG_EVENT_OPENERS_INT_CALL(X)                                                                                  \
    X(ShowDifferentPackPanel, type) X(ShowSeekPanel, itemId) X(ShowBabyCompletePanel, index)

// Only the hide callback; Init gets nothing (or the table's fixed flag).
#define MG_EVENT_OPENERS_CALL(X)                                                                                      \
    X(ShowMonopolyPassPanel) X(ShowCastlePanel) X(ShowFruitPanel) X(ShowIllustratedStorePanel)                         \
    X(ShowBalloonRewardPanel)

// Openers of a shape of their own, declared here and defined by the module of the event whose
// panel they open.
#define MG_EVENT_OPENERS_OWN                                                                                          \
    void ShowSportsPanel(SportsPanelStatus status);                                                                    \
    void ShowIllustratedLotteryPanel(PieceType type);                                                                  \
    void ShowIllustratedThemePanel(std::string code);                                                                  \
    void ShowIllustratedInfoPanel(std::shared_ptr<const IllustratedItemConfigs> info, engine::Vec3 p1);                \
    void ShowIllustratedRewardPanel(std::vector<std::string> list, bool isComplete, int index, Callback call);         \
    void ShowIllustratedGetWishPanel(std::string str1, std::string str2, Callback call);                               \
    void ShowMagicRewardPanel(std::vector<CommodityItem> list, int index, Callback call, bool isGray);                 \
    void ShowRacingRankingPanel(int headIndex, std::string name);                                                      \
    void ShowCastleCompletePanel(CompleteCall call);                                                                   \
    void ShowFruitCompletePanel(CompleteCall call);                                                                    \
    void ShowMonopolySupplementPanel(std::vector<CommodityItem> list, int type, Callback call);                        \
    void ShowDressMapPanel(DressMapStatus value);

// Every group at once, each expanded with its own macro.
#define MG_EVENT_OPENERS(NONE, FLAG, INT, FLAG_CALL, INT_CALL, CALL)                                             \
    MG_EVENT_OPENERS_NONE(NONE) MG_EVENT_OPENERS_FLAG(FLAG) MG_EVENT_OPENERS_INT(INT)                              \
    MG_EVENT_OPENERS_FLAG_CALL(FLAG_CALL) MG_EVENT_OPENERS_INT_CALL(INT_CALL) MG_EVENT_OPENERS_CALL(CALL)

// The members these lists declare on CanvasMgr.
#define MG_OPENER_NONE_DECL(name) void name();
// X(ShowAliceStartPanel, status) becomes void ShowAliceStartPanel(bool status);. The second word
// only names the parameter, so isStart, isGiveup or isFinish tells the reader what true stands for
// but changes nothing for callers. An entry with the name alone does not fit this macro and stops
// the build. The semicolon belongs to the macro, which is why the entries in the lists are
// separated by spaces only.
#define MG_OPENER_FLAG_DECL(name, arg) void name(bool arg);
// X(ShowFishingMovePanel, index) becomes void ShowFishingMovePanel(int index);. Entries here have
// the same shape as those of the flag group, so an entry put in the wrong list still compiles.
// Callers may not notice either, because int and bool convert to each other silently: 2 passed to
// a bool parameter arrives as true, and true passed to an int parameter arrives as 1. The list an
// entry stands in is therefore what decides its type.
#define MG_OPENER_INT_DECL(name, arg) void name(int arg);
// X(ShowCastleRewardPanel, isBuy) becomes void ShowCastleRewardPanel(bool isBuy, Callback call);.
// Callback is looked up where the macro is expanded, not here, so it must be declared before that
// point in the class or around it. There is no default argument: a caller with nothing to run on
// hiding still has to pass a value for it.
#define MG_OPENER_FLAG_CALL_DECL(name, arg) void name(bool arg, Callback call);
// X(ShowSeekPanel, itemId) becomes void ShowSeekPanel(int itemId, Callback call);. The name of the
// second parameter is fixed by the macro, so an entry cannot use call as its own argument name;
// two parameters of one name do not compile. The same holds for the flag group with a callback.
#define MG_OPENER_INT_CALL_DECL(name, arg) void name(int arg, Callback call);
// X(ShowCastlePanel) becomes void ShowCastlePanel(Callback call);. Entries look just like those of
// the group without arguments, and only the list they stand in gives them the callback. Moving a
// name between the two lists changes its signature, so its callers have to change with it.
#define MG_OPENER_CALL_DECL(name) void name(Callback call);
// The six macros must stand in the order of MG_EVENT_OPENERS' parameters. Several take the same
// number of arguments, so swapping the flag and integer ones, for example, still compiles but
// gives those openers the wrong types. A name entered twice in one list is an error in the class,
// while a name in two lists quietly becomes a pair of overloads. These are declarations only: an
// opener that is called but has no definition fails at link time. The trailing backslashes join
// the lines before comments are removed, so a // comment inside the macro would swallow the rest
// of it.
#define MG_EVENT_OPENER_DECLARATIONS                                                                 \
    MG_EVENT_OPENERS(MG_OPENER_NONE_DECL, MG_OPENER_FLAG_DECL, MG_OPENER_INT_DECL, MG_OPENER_FLAG_CALL_DECL, \
                     MG_OPENER_INT_CALL_DECL, MG_OPENER_CALL_DECL)
