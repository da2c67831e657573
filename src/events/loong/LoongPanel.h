#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LoongGameConfigsExcelItem.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"
#include "events/loong/LoongLevel.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class AssetBundle;
class Image;
class Text;
}  // namespace engine

namespace game {

class PieceConveyerBelt;
class PieceNormal;
class PiecePark;

// The Loong board: the level's files and table row, the board of arrow pieces, parks and belt
// on their two grids, the seven turret slots and the road from a tapped piece to a turret.
// The battle (dragon, turrets, role, props, level end) plugs in through Hooks.
class LoongPanel : public BasePanel {
public:
    static constexpr int kSlots = 7;
    static constexpr int kOpenSlots = 4;
    static constexpr int kLevelRow = 507;
    static constexpr float kDesignHeight = 1624;
    static constexpr float kWindowX = 375;  // the path's visible window: |x| <= 375, y <= 812
    static constexpr float kWindowTop = 812;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kBottomSeconds = 0.2f;
    static constexpr float kBottomFrom = -1709;
    static constexpr float kBottomTo = -727;
    static constexpr float kUnlockShrink = 0.2f;
    static constexpr float kIconScale = 0.4f;
    static constexpr const char* kMusic = "LoongBgm";

    // What the battle adds to the board; each may be empty.
    struct Hooks {
        std::function<void(LoongPanel&)> start;                 // the opening animation ended
        std::function<void(LoongPanel&, int color, int code, int index)> turret;  // a lid ended on slot `index`
        std::function<void(LoongPanel&)> pause;                 // play paused (dragon stops)
        std::function<void(LoongPanel&)> resume;                // play resumed
        std::function<void(LoongPanel&)> guide;                 // a piece left for a turret
        std::function<void(LoongPanel&, int count, int color, engine::Vec3 world)> reduce;  // the Reduce prop took a piece
        std::function<void(LoongPanel&)> close;                 // the board closes: the battle's clean-up
        std::function<void(LoongPanel&)> built;                 // a level's board is built: the prop bar and timers
        std::function<void(LoongPanel&)> closeProps;            // the board closes: the props' clean-up
        std::function<void(LoongPanel&, int kind)> buff;        // a segment carrying a buff died
        std::function<void(LoongPanel&)> pauseBtn;              // the pause button: the give-up offer
    };
    static Hooks& hooks();

    // Scene parts.
    engine::Node* Map = nullptr;
    engine::Node* TurretPositionParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* ImpactParent = nullptr;
    engine::Node* AnimationParent = nullptr;
    engine::Node* LidParent = nullptr;
    engine::Node* TurretPanent = nullptr;
    engine::Node* MonsterParent = nullptr;
    engine::Node* ShadowParent = nullptr;
    engine::Node* BulletParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Image* BgTop = nullptr;
    engine::Image* BgBottom = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Role = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Top = nullptr;
    engine::Text* FullTimeText = nullptr;
    engine::Text* SpeedupTimeText = nullptr;
    engine::Text* MonsterTimeText = nullptr;
    engine::Node* RedMask = nullptr;
    std::vector<engine::Node*> IconList = std::vector<engine::Node*>(4, nullptr);
    std::vector<engine::Node*> VideoList = std::vector<engine::Node*>(3, nullptr);  // bg/turret/video1 .. 3

    // State, reset by every level entry.
    std::optional<LoongGameConfigsExcelItem> GameData;
    bool IsCanAttacked = true;
    int RangeIndex = 0;
    PointData Data;
    int RoleIndex = 0;
    int TargetRoleIndex = 0;
    std::vector<engine::Handle<PieceNormal>> PieceList;  // pieces that left the board read empty
    std::vector<engine::Handle<PiecePark>> ParkList;
    engine::Handle<PieceConveyerBelt> ConveyerBeltList;
    SampledListData SampledData;
    std::map<int, LoongPieceData> List;  // occupied slots
    std::vector<int> UnlockList;
    std::string RoleAnimationName;
    bool IsReduce = false;
    int FullTime = -1;
    int TargetCount = 1;
    int CollectCount = 0;
    int SpeedupTime = -1;
    int ModerateTime = -1;
    bool IsSpeedup = false;
    bool IsPause = false;
    bool IsUseRevive = false;
    bool LevelRefused = false;  // the last entry found its files or resources faulty and closed

    static const PartTable<LoongPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;

    // Geometry and rays, in board units (the panel's local space).
    engine::Vec3 GetPiecePosition(int type, int index) const;
    int GetPositionChangeIndex(float iy) const;
    engine::RayHit2D CheckPieceStatus(engine::Vec3 p1, engine::Vec3 p2) const;
    std::vector<engine::RayHit2D> CheckAllPieceStatus(engine::Vec3 p1, engine::Vec3 p2) const;
    engine::Vec3 ToBoard(engine::Vec3 world) const;
    engine::Vec3 ToBoard(engine::Vec2 world) const { return ToBoard(engine::Vec3{world.x, world.y, 0}); }
    void PrefabParentSortChild();
    engine::Node* GetShadowPrefab(const std::string& sprite, engine::Vec3 world, engine::Vec3 scale, engine::Vec3 angles);
    void CreateConveyerBeltPiece(int ix, int iy, LoongPieceData info);

    // Turret slots.
    int GetTurretIndex() const;
    void InsertTurret(int index, const LoongPieceData& data);
    void ReleaseTurret(int index);
    engine::Vec3 GetTurretPosition(int index) const;
    int GetUnlockCount() const { return static_cast<int>(UnlockList.size()); }
    void VideoInit();
    void OnClickedUnlockBtn(int index);
    void OnClickedPauseBtn();
    void UnlockTurret(int index);
    void BuyCheckTurret();

    // From a piece to a turret.
    void CreateTurretLineAnimation(std::vector<engine::Vec3> vlist, std::vector<std::string> slist, int index);
    void TurretLineAnimationFinish(int index);
    void CreatePieceLid(int color, int code, int index);
    void PieceLidFinish(int index);
    void CreateTurret(int color, int index);
    void CreateImpact(engine::Vec3 p);

    // Play state and the hooks the pieces call.
    void GamePause();
    void GameResume();
    void CheckPark();
    void PieceCheckGuide();
    void ReducePrefabCanvas(int count, int color, engine::Vec3 world);
    bool GetReduce() const { return IsReduce; }
    void SetReduce(bool on) { IsReduce = on; }
    int GetRangeIndex() const { return RangeIndex; }
    bool GetIsCanAttacked() const { return IsCanAttacked; }
    void SetIsCanAttacked(bool on) { IsCanAttacked = on; }
    bool GetIsSpeedup() const { return IsSpeedup; }
    bool GetIsPause() const { return IsPause; }
    bool CheckRoleDeath() const { return true; }

    // Board objects of this level, alive ones only.
    std::vector<PieceNormal*> Pieces() const;
    std::vector<PiecePark*> Parks() const;
    PieceConveyerBelt* Belt() const;
    // A bundle resource made under `parent`; null with an error line when it is missing.
    engine::Node* Create(const std::string& resource, engine::Node* parent) const;
    engine::Vec2 canvasSize() const;

private:
    bool DataInit();
    void NodeInit();
    void MapsInit();
    void CreateBoard();
    void InitAnimation();
    void LevelFault(const std::string& why);
    void ClearBoard();
    void ClearChildren(engine::Node* parent);
    void PlaceCreated(engine::Node* made, engine::Vec3 position) const;
    std::shared_ptr<engine::AssetBundle> Bundle() const;
    std::optional<std::string> LoadText(const std::string& name, std::string& fault) const;
};

}  // namespace game
