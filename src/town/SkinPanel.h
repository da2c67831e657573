#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/BuildData.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;
struct MissionInfoExcelItem;

// Chooses which owned skin a town item wears. While it is open the camera rests on the item,
// the item is hidden and one preview per owned skin stands in its place; confirming rebuilds
// the item with the chosen skin and flies the camera back. Confirming is the only way out,
// since it alone puts the item, the camera and the building updates back.
class SkinPanel : public BasePanel {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kName = "SkinPanel";
    static constexpr int kSlots = 4;
    static constexpr int kParkItems = 8000;
    static constexpr const char* kFlash = "_FillPhase";

    engine::Node* Photo = nullptr;
    engine::Node* View = nullptr;
    std::vector<engine::Node*> List;
    engine::Node* Choose = nullptr;
    engine::Node* ChangeBtn = nullptr;
    engine::Node* BuyBtn = nullptr;
    engine::Text* BuyCountText = nullptr;
    float CameraSize = 0;
    engine::Vec3 CameraPosition{};
    int Index = 0;
    bool IsShowAnimation = false;
    int ItemId = 0;
    Callback CloseCall;
    const MissionInfoExcelItem* Data = nullptr;
    BuildData Info;  // the record as it stood at opening (or after a purchase)
    std::vector<int> SkinList;
    std::vector<std::shared_ptr<engine::Material>> Materials;
    std::vector<engine::NodeHandle> ObjectList;  // empty where a skin's preview could not be made

    // The panel manager's opener: Init with the item, then DataInit. A panel that cannot be
    // made runs `call` at once, so a build that waits on the choice still ends.
    static void Show(CanvasMgr& mgr, bool isHide, Callback call, int itemId, engine::Vec3 p, float value);
    // The slot icon of skin `skin` at slot `slot` of item `itemId`.
    static std::string SlotIcon(int itemId, int slot, int skin);

    static const PartTable<SkinPanel>& Parts();
    void AwakeInit() override;
    // `data` is a boxed item id.
    void Init(const std::any& data) override;
    void DataInit(bool isShow, Callback call, engine::Vec3 p, float value);
    void SkinListInit();
    void BtnInit(int skin);
    void ViewLengthInit();
    void ChooseInit();
    static int BackAssestBundleType(int itemId, int skin);
    static void MaterialAnimation(engine::Material& material);
    static void ArticleAnimation(engine::Node& node, float y);
    void OnClickedChooseBtn(int index);
    void OnClickedDetermineBtn();
    void OnClickedBuyBtn();
    void ClosePanel();
    void ShowAni(Callback call = nullptr) override;
    void HideAni(Callback call = nullptr) override;

private:
    void SlotsInit();
    void PreviewsInit();
    engine::Node* MakePreview(int skin);
    void ShowOnly(int index);
    void PutBackTownItem();
    void RemovePreviews();
    void FinishClose();
    bool Owns(int skin) const;
    // A skin the buy button sells for diamonds.
    bool ForSale(int skin) const;
    int Chosen() const;
};

}  // namespace game
