/*
 * Gathers the numbers, names and colours that other code reads straight from the class, with no
 * instance and no set-up call. The constexpr members are fixed at compile time and the const
 * strings are built at program start. The static inline members without const can be replaced
 * during the run; being inline, each is one variable shared by the whole program. The tween group
 * ids share a single number space, so a new id has to be checked against the whole list.
 */
#pragma once

#include <array>
#include <string>

#include "engine/Math.h"

namespace game {

// Game-wide constants. Five are written at run time (the platform bridge and the server's
// other-configuration answer); those are plain statics, the rest constexpr or const.
class ConfigMgr {
public:
    // Tween group ids; the piece ids are bases, each piece adding its own number.
    static constexpr int NormalAnimationId = 1000;
    // From here to 1013 the ids are single groups without gaps. Numbers 1014 to 1199 are not
    // assigned in this list, so a new single id fits there without touching the first piece base
    // at 1200.
    static constexpr int CameraAnimationId = 1001;
    static constexpr int TopTextAnimationId = 1002;
    static constexpr int InterfaceExpandAnimationId = 1003;
    static constexpr int TransitionAnimationId = 1004;
    static constexpr int CheckerboardChooseAnimationId = 1005;
    static constexpr int TreasuremapChooseAnimationId = 1006;
    static constexpr int FishingChooseAnimationId = 1007;
    static constexpr int MazeChooseAnimationId = 1008;
    static constexpr int CakeChooseAnimationId = 1009;
    static constexpr int JigsawChooseAnimationId = 1010;
    static constexpr int ArchaeologyAnimationId = 1011;
    static constexpr int FarmChooseAnimationId = 1012;
    static constexpr int DinosaurChooseAnimationId = 1013;
    // A base, not a finished id: the piece numbered 37 uses 1237 here and 1337 with the icon base
    // below. The bases lie 100 apart, so piece numbers have to stay within 0 to 99. Number 100
    // would give 1300, the icon group of piece 0, and killing one would then kill the other.
    static constexpr int PieceAnimationId = 1200;
    static constexpr int PieceIconAnimationId = 1300;
    // The bases jump from 1300 to 1800 because the single ids from 1401 to 1725, declared further
    // down, lie between them.
    static constexpr int TreasurePieceAnimationId = 1800;
    static constexpr int TreasurePieceIconAnimationId = 1900;
    // From here up to 4000 the bases follow each other in steps of 100 with no spare block, so a
    // further pair of bases fits only above the last one.
    static constexpr int FishingPieceAnimationId = 2000;
    static constexpr int FishingPieceIconAnimationId = 2100;
    static constexpr int MazePieceAnimationId = 2200;
    static constexpr int MazePieceIconAnimationId = 2300;
    static constexpr int CakePieceAnimationId = 2400;
    static constexpr int CakePieceIconAnimationId = 2500;
    static constexpr int JigsawPieceAnimationId = 2600;
    static constexpr int JigsawPieceIconAnimationId = 2700;
    static constexpr int AlicePieceAnimationId = 2800;
    static constexpr int AlicePieceIconAnimationId = 2900;
    // This board takes three bases instead of two: the piece numbered 7 uses 3007, 3107 and 3207,
    // so its three tweens can be killed one by one.
    static constexpr int ArchaeologyPieceAnimationId = 3000;
    static constexpr int ArchaeologyPieceIconAnimationId = 3100;
    static constexpr int ArchaeologyPieceLightAnimationId = 3200;
    static constexpr int WizardPieceAnimationId = 3300;
    static constexpr int WizardPieceIconAnimationId = 3400;
    static constexpr int EasterPieceAnimationId = 3500;
    static constexpr int EasterPieceIconAnimationId = 3600;
    static constexpr int FarmPieceAnimationId = 3700;
    static constexpr int FarmPieceIconAnimationId = 3800;
    static constexpr int DinosaurPieceAnimationId = 3900;
    // The highest base. The numbers from 4000 to 4099 belong to its pieces, and a new base can
    // start at 4100.
    static constexpr int DinosaurPieceIconAnimationId = 4000;
    // Single ids again, with nothing added to them. The declarations are not in numeric order:
    // this one lies just above the PieceIconAnimationId block, which covers 1300 to 1399.
    static constexpr int CheckerboardChestAnimationId = 1401;
    static constexpr int TreasuremapChestAnimationId = 1402;
    static constexpr int FishingChestAnimationId = 1403;
    static constexpr int MazeChestAnimationId = 1404;
    // Each side has its own id, so killing the tweens of one leaves the other running. Numbers
    // 1405 to 1600 are not assigned in this list.
    static constexpr int DialogueRight = 1601;
    static constexpr int DialogueLeft = 1602;
    static constexpr int GuideTalkAnimationId = 1603;
    static constexpr int TaskScenePanelFigure = 1604;
    // The finger and arrow groups up to 1608 are separate ids for the same reason: one can be
    // stopped while another goes on.
    static constexpr int GuideFingerAnimationId = 1605;
    static constexpr int GuideArrowAnimationId = 1606;
    static constexpr int GuideCheckerboardFingerAnimationId = 1607;
    static constexpr int GuideCanvasArrowAnimationId = 1608;
    static constexpr int MonopolyRoleAnimationId = 1609;
    // Start of the last run of single ids, which goes on to 1725 and has one number used twice,
    // 1713.
    static constexpr int TripleArrowAnimationId = 1701;
    static constexpr int DifferentAnimationId = 1702;
    static constexpr int BlindboxTitleLightAnimationId = 1703;
    static constexpr int BlindboxBoxLightAnimationId = 1704;
    static constexpr int BlindboxPurpleLightAnimationId = 1705;
    static constexpr int SeekGoodsAnimationId = 1706;
    static constexpr int ShellAnimationId = 1707;
    static constexpr int CakeChestAnimationId = 1708;
    static constexpr int CatchGooseWarnAnimationId = 1709;
    static constexpr int MonopolyMultipleAnimationId = 1710;
    static constexpr int BinggoBoxAnimationId = 1711;
    static constexpr int JigsawChestAnimationId = 1712;
    static constexpr int PinballBoxAnimationId = 1713;
    // Shares its id with the box on purpose: killing either group kills both.
    static constexpr int PinballMultipleAnimationId = 1713;
    static constexpr int AliceCheckerboardChooseAnimationId = 1714;
    static constexpr int AliceCheckerboardChestAnimationId = 1715;
    static constexpr int ArchaeologyChestAnimationId = 1716;
    static constexpr int FortuneBoxAnimationId = 1717;
    static constexpr int WizardCheckerboardChooseAnimationId = 1718;
    static constexpr int WizardCheckerboardChestAnimationId = 1719;
    static constexpr int EasterCheckerboardChooseAnimationId = 1720;
    static constexpr int EasterCheckerboardChestAnimationId = 1721;
    static constexpr int FarmChestAnimationId = 1722;
    static constexpr int DinosaurChestAnimationId = 1723;
    static constexpr int LoongArrowAnimationId = 1724;
    // The next unused number is 1726. The run can grow to 1799 at most, as
    // TreasurePieceAnimationId starts at 1800.
    static constexpr int DressBoxAnimationId = 1725;

    // An int, so dividing another int by it drops the remainder: 57 / 10 gives 5.
    static constexpr int HalloweenDiv = 10;
    static constexpr int EnergyMax = 100;
    // DifferentDownTime and PieceOutputTime also hold 120, but nothing ties the three together:
    // changing one leaves the others as they are.
    static constexpr int EnergyRecoveryTime = 120;
    static constexpr int AliceEnergyRecoveryTime = 600;
    static constexpr int LockTrainLevel = 1000;
    // Frames without a move before the idle hint; the platform bridge lowers it to 150.
    static inline int CheckerboardOperateInterval = 1000;
    static constexpr int PieceBubbleUnlock = 60;
    static constexpr int UpLevelPlayMergeEffect = 3;
    static constexpr int PieceAutoTime = 5;
    // Half of PieceExchangeArea and PieceChangeArea. The three are written out separately, so
    // changing one does not keep that ratio.
    static constexpr float PieceMergeArea = 1250.0f;
    static constexpr float PieceExchangeArea = 2500.0f;
    static constexpr float PieceChangeArea = 2500.0f;
    static constexpr float PieceExchangeDifference = 5.0f;
    static constexpr float PieceSpeed = 2000.0f;
    static constexpr float PieceDownDistance = 25.0f;
    // Exactly 1/16, which a float holds without rounding. The 0.8, 0.2 and 0.7 values nearby are
    // rounded, so comparing one of them for equality with a double literal such as 0.8 fails.
    static constexpr float PieceMoveProportion = 0.0625f;
    static constexpr float PieceLerp = 0.8f;
    static constexpr float PieceChangeIndex = 0.2f;
    static constexpr int BubbleDiamond = 5;
    static constexpr int RefreshPieceStoreDiamond = 20;
    static constexpr float RefreshPieceStoreToolRandom = 0.7f;
    // The server's other-configuration answer replaces these two.
    static inline int MaxMissionId = 7000;
    // Whether this run has read the server's other configuration (the mission cap and the next
    // update time); until then both are defaults.
    static inline bool IsOtherConfig = false;
    // Can be assigned during the run, unlike the two limits after it. Code that copies it early
    // keeps the old number, so read it where it is needed.
    static inline int MaxBuildItemId = 7000;
    // Greater than the starting value of MaxBuildItemId by 484, despite its name, so code must not
    // take it for the smaller of the two.
    static constexpr int OldMaxBuildItemId = 7484;
    static constexpr int MaxParkItemId = 8041;
    // Sizes AssetBundleMgr::kDownloadOrder, so both change together. With a larger number here the
    // array's tail would be filled with zero-valued kinds; with a smaller one the list would no
    // longer compile.
    static constexpr int BundleCount = 13;
    static constexpr int RoleLength = 15;
    static constexpr int ShowNoviceGift = 3;
    static constexpr int SeekDownCountTime = 300;
    static constexpr float DoubleClick = 0.3f;
    static constexpr int TripleMaxLife = 5;
    static constexpr int TripleRestoreTime = 1800;
    static constexpr int DifferentDownTime = 120;
    static constexpr int DifferentMaxLife = 3;
    static constexpr int BlindBoxGuaranteeCount = 180;
    static constexpr int SeekGoodsPointCount = 15;
    static constexpr int IllustratedUnlockLevel = 5;
    static constexpr int BlindboxLotterySpendDiamond = 20;
    static constexpr int BoostReleaseLevel = 25;
    // Separate from PieceMergeArea and an int rather than a float; tuning one has no effect on the
    // other.
    static constexpr int DrizoPieceMergeArea = 800;
    static constexpr int ThisPeakTeamId = 1;
    static constexpr int MagicMaxRound = 3;
    static constexpr int ScrewMaxLevel = 70;
    // Equal to LoongMaxLevel by value only; each is changed on its own.
    static constexpr int TripleMaxLevel = 90;
    static constexpr int PinballMulMax = 10;
    static constexpr int PieceOutputTime = 120;
    static constexpr float PieceAliceEnergyRandom = 0.15f;
    static constexpr int LoongMaxLevel = 90;
    // A float in spite of its name, so comparisons with it are made in floating point: 59.5 is
    // still below it.
    static constexpr float DressCoincideCount = 60.0f;
    static constexpr int DressDowncountTime = 271;

    // A pack code, not a resource; the server's other-configuration answer replaces it.
    static inline std::string LimitedId = "6";
    // Names of pooled objects and effects, loaded as "prefab/" + name.
    static inline const std::string PiecePool = "Piece";
    // The value, not the member's name, has to match the prefab: this one is loaded as
    // "prefab/TreasurePiece". Being std::string, the names can be joined to a literal with +,
    // which two plain character pointers could not.
    static inline const std::string TreasurePiecePool = "TreasurePiece";
    static inline const std::string FishingPiecePool = "FishingPiece";
    static inline const std::string MazePiecePool = "MazePiece";
    static inline const std::string CakePiecePool = "CakePiece";
    static inline const std::string JigsawPiecePool = "JigsawPiece";
    static inline const std::string DinosaurPiecePool = "DinosaurPiece";
    static inline const std::string MergePool = "Merge";
    static inline const std::string AmplifyPool = "Amplify";
    static inline const std::string ReducePool = "Reduce";
    static inline const std::string OutputPool = "Output";
    static inline const std::string ExplosionPool = "Explosion";
    static inline const std::string ToGroundPool = "ToGround";
    static inline const std::string CoinPool = "Coin";
    static inline const std::string DecomposePool = "Decompose";
    static inline const std::string AcceleratePool = "Accelerate";
    static inline const std::string UpgradationPool = "Upgradation";
    static inline const std::string InfinitePool = "Infinite";
    static inline const std::string TaskItemPool = "TaskItem";
    static inline const std::string SpecialTaskItemPool = "SpecialTaskItem";
    static inline const std::string LightningPool = "Lightning";
    // A different prefab from LightningPool, told apart only by the suffix in the text.
    static inline const std::string OtherLightningPool = "Lightning_1";
    static inline const std::string AliceLightingPool = "AliceLightning";
    static inline const std::string BoxExplosionPool = "BoxExplosion";
    static inline const std::string ResMaxLevelPool = "ResMaxLevel";
    // The Pool ending is not used throughout: this name and many below go without it, yet they are
    // prefab names of the same kind.
    static inline const std::string FeierItemEffect = "FeierItemEffect";
    static inline const std::string TakePool = "Take";
    static inline const std::string UpgradePool = "UpgradeEffect";
    static inline const std::string StarBig = "StarBig";
    static inline const std::string StarSmall = "StarSmall";
    static inline const std::string UnlimitedEffect = "UnlimitedEffect";
    static inline const std::string SeekTouchEffect = "SeekTouchEffect";
    static inline const std::string CastleMergeItem = "CastleMergeItem";
    static inline const std::string CastleOtherItem = "CastleOtherItem";
    static inline const std::string FruitMergeItem = "FruitMergeItem";
    static inline const std::string FruitOtherItem = "FruitOtherItem";
    // The text is shorter than the member's name, as with DrizoWaterItem below, so search for the
    // text when looking for the prefab.
    static inline const std::string TreasureIcePool = "IceItem";
    static inline const std::string TreasureIceEffectPool = "IceEffect";
    static inline const std::string TreasureHammeraPool = "TreasureHammera";
    static inline const std::string ArchaeologyShovel = "ArchaeologyShovel";
    static inline const std::string OrdinaryIcon = "OrdinaryIcon";
    static inline const std::string Diffuse = "Diffuse";
    static inline const std::string FortuneLine = "FortuneLine";
    static inline const std::string Fire = "Fire";
    static inline const std::string BatFigure = "BatFigure";
    static inline const std::string TriplePiece = "TriplePiece";
    static inline const std::string TripleEffect = "TripleEffect";
    static inline const std::string DifferentResult = "DifferentResult";
    static inline const std::string IllustratedInfoEffect = "IllustratedInfoEffect";
    static inline const std::string IllustratedHighEffect = "IllustratedHighEffect";
    static inline const std::string IllustratedPhotoEffect = "IllustratedPhotoEffect";
    static inline const std::string ColoredRibbon = "ColoredRibbon";
    static inline const std::string DrizoGridItem = "DrizoGridItem";
    static inline const std::string DrizoWaterItem = "WaterItem";
    static inline const std::string Shell = "Shell";
    static inline const std::string Shoe = "Shoe";
    static inline const std::string ScrewNail = "ScrewNail";
    static inline const std::string ScrewMask = "ScrewMask";
    static inline const std::string ScrewEffect = "ScrewEffect";
    static inline const std::string BalloonItem = "BalloonItem";
    static inline const std::string BalloonEffect = "BalloonEffect";
    static inline const std::string GardenItem = "GardenItem";
    static inline const std::string GardenFigure = "GardenFigure";
    static inline const std::string BinggoItem = "BinggoItem";
    static inline const std::string SearchItem = "SearchItem";
    static inline const std::string PushItem = "PushItem";
    // Alice, Wizard and Easter each have a task item name beside their piece name; Archaeology and
    // Farm have only a piece name here.
    static inline const std::string AliceTaskItemPool = "AliceTaskItem";
    static inline const std::string AlicePiecePool = "AlicePiece";
    static inline const std::string ArchaeologyPiecePool = "ArchaeologyPiece";
    static inline const std::string SoilEffect = "SoilEffect";
    static inline const std::string WizardTaskItemPool = "WizardTaskItem";
    static inline const std::string WizardPiecePool = "WizardPiece";
    static inline const std::string EasterTaskItemPool = "EasterTaskItem";
    static inline const std::string EasterPiecePool = "EasterPiece";
    static inline const std::string FarmPiecePool = "FarmPiece";

    // Settings panel hides its more-games button while set; the server may clear it.
    static inline bool IsIosCheck = true;
    // Fixed at compile time, unlike the flag above: a new value takes effect only once the files
    // that use it are rebuilt.
    static constexpr int AttackedDistance = 28;
    static constexpr int FullTimeCount = 12;

    // Screen transition rim colour by transition type.
    static constexpr std::array<engine::Color, 5> TransitionColorList = {{
        {226 / 255.0f, 200 / 255.0f, 141 / 255.0f, 1.0f},
        {191 / 255.0f, 91 / 255.0f, 127 / 255.0f, 1.0f},
        {181 / 255.0f, 211 / 255.0f, 219 / 255.0f, 1.0f},
        {181 / 255.0f, 211 / 255.0f, 219 / 255.0f, 1.0f},
        {181 / 255.0f, 211 / 255.0f, 219 / 255.0f, 1.0f},
    }};

    // Language names in LanguageType order, each in its own language.
    static inline const std::array<std::string, 11> LanguageList = {
        "English", "中文", "Français", "Deutsch", "日本語", "italiano",
        "Português", "繁體中文", "한국인", "Español", "Русский",
    };
};

}  // namespace game
