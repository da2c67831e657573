#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/PieceTypeConfigs.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AtlasElement;
class AtlasPiece;

enum class AtlasViewType : int { Piece = 0, Element = 1, Role = 2 };

// The book of discovered items: the list of atlas groups and, for one group, its chains level
// by level with a claim button on every found level not yet paid.
class AtlasPanel : public BasePanel {
public:
    static const PartTable<AtlasPanel>& Parts();
    static constexpr const char* kName = "AtlasPanel";
    static constexpr int kTitleRow = 49;
    static constexpr int kPieceRow = 50;
    static constexpr int kRoleRow = 51;
    static constexpr int kElementRow = 52;
    static constexpr int kRoleToast = 249;

    engine::Text* TitleText = nullptr;
    engine::Text* PieceBtn1Text = nullptr;
    engine::Text* PieceBtn2Text = nullptr;
    engine::Text* RoleBtn1Text = nullptr;
    engine::Text* RoleBtn2Text = nullptr;
    engine::Text* ElementBtnText = nullptr;
    engine::Image* PieceBtn = nullptr;
    engine::Image* RoleBtn = nullptr;
    engine::Node* PieceBtnTip = nullptr;
    engine::Node* RoleBtnTip = nullptr;
    AtlasPiece* atlasPiece = nullptr;
    AtlasElement* atlasElement = nullptr;
    AtlasViewType Type = AtlasViewType::Piece;
    std::string BtnSprite[2];

    // The shipped atlas groups "configs/PieceTypeConfigs".
    static const PieceTypeConfigs& Shipped();
    // Tests may put groups of their own in place of the shipped ones; null restores them.
    static void Override(const PieceTypeConfigs* atlas);
    // The atlas panel once it has been made, or null.
    static AtlasPanel* Find();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void AtlasPieceInit();
    void AtlasElementInit(const std::vector<PieceTypeDescConfigs>& list, PieceType type, int count);
    void ViewInit(AtlasViewType type);
    void BtnInit(AtlasViewType type);
    void OnClickedRoleBtn();
    void OnClickedElementBtn();
    void TipsInit(const std::vector<int>& list);
};

}  // namespace game
