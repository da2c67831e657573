/*
 * Lets the player pick, buy and confirm a skin for one town item, with previews standing in for
 * the item meanwhile. Show runs Init, which fills SkinList and builds the strip and previews, then
 * DataInit, which moves the camera and keeps the closing callback. SkinList and ObjectList run in
 * the same order, and Index is the chosen position in both. Confirming puts the town item back,
 * removes the previews, saves the choice and slides the strip out; FinishClose then returns the
 * camera and runs the callback. A purchase saves the skin and refreshes the buttons, but wearing
 * it still takes a confirm.
 */
#include "town/SkinPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/Interface.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "town/TownBundles.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.4f;
// Half the canvas height is subtracted from both strip heights. On a canvas 1920 high the strip
// slides from -280 - 960 = -1240 up to 360 - 960 = -600.
constexpr float kStripBelow = -280;
constexpr float kStripShown = 360;
constexpr float kFlashPhase = 0.3f;
constexpr float kHalfBeat = 0.5f;
constexpr float kBob = 0.1f;
constexpr int kWideFrom = 3;
const engine::Vec2 kWideStrip{646, 290};
const engine::Vec2 kNarrowStrip{418, 290};
constexpr float kSlotPitch = 212;
constexpr int kBuyable = 3;

std::string SlotPath(int slot) { return "bg/Photo/View/List" + std::to_string(slot); }

// A skin slot: a tap chooses it.
Part<SkinPanel> SkinSlot(int slot) {
    return SlotPart(SlotPath(slot), &SkinPanel::List, slot, &SkinPanel::OnClickedChooseBtn);
}

// The bundle of a skin's previews. The two newest town sections are never loaded here: the
// town loads them, and a preview waits for that.
std::shared_ptr<engine::AssetBundle> PreviewBundle(int type) {
    const auto kind = static_cast<AssetBundleType>(type);
    if (kind != AssetBundleType::Thirteen && kind != AssetBundleType::Fourteen) return TownBundles::Acquire(kind);
    const auto& loaded = TownBundles::Get().getBundle;
    // Null when the town has set no loader hook or the hook has no bundle to give; MakePreview
    // then logs the skin and leaves its entry empty.
    return loaded ? loaded(kind) : nullptr;
}

engine::Node* BuildRoot() {
    const SceneMgr* scene = SceneMgr::getInstance();
    BuildMgr* build = scene ? scene->Build.get() : nullptr;
    return build ? build->node() : nullptr;
}

void SetBuildUpdates(bool on) {
    const SceneMgr* scene = SceneMgr::getInstance();
    if (BuildMgr* build = scene ? scene->Build.get() : nullptr) build->IsUpdate = on;
}

void PlaceAtOrigin(engine::Node& node) {
    node.SetLocalPosition({0, 0, 0});
    node.SetLocalScale({1, 1, 1});
    node.SetLocalEulerAngles({0, 0, 0});
}

}  // namespace

const PartTable<SkinPanel>& SkinPanel::Parts() {
    using P = SkinPanel;
    // Ties kSlots to the SkinSlot entries written out below, so changing one without the other
    // fails to compile.
    static_assert(kSlots == 4, "the table lists four skin slots");
    static const PartTable<P> table(
        kName, {NodePart("bg/Photo", &P::Photo), NodePart("bg/Photo/View", &P::View), NodePart("bg/Choose", &P::Choose),
                NodePart("bg/ChangeBtn", &P::ChangeBtn), NodePart("bg/BuyBtn", &P::BuyBtn),
                ComponentPart<engine::Text>("bg/BuyBtn/BuyCountText", &P::BuyCountText, PartKind::Text), SkinSlot(0),
                SkinSlot(1), SkinSlot(2), SkinSlot(3), ButtonPart<P>("bg/ChangeBtn", &P::OnClickedDetermineBtn),
                ButtonPart<P>("bg/BuyBtn", &P::OnClickedBuyBtn), PathPart<P>(SlotPath(0) + "/img")});
    return table;
}

// Init runs before DataInit, so the strip and previews are built before the camera sets off. The
// id is boxed as an int, the exact type that Init's any_cast asks for; any other integer type
// would read as no item.
void SkinPanel::Show(CanvasMgr& mgr, bool isHide, Callback call, int itemId, engine::Vec3 p, float value) {
    const BasePanel* shown = mgr.ShowPanel(kName, [isHide, call, itemId, p, value](BasePanel* panel) {
        panel->Init(itemId);
        if (auto* skins = dynamic_cast<SkinPanel*>(panel)) skins->DataInit(isHide, call, p, value);
    });
    if (!shown && call) call();
}

void SkinPanel::AwakeInit() {
    // Four empty places let each slot part be stored at its own index, whatever the order of
    // binding.
    List.assign(kSlots, nullptr);
    Parts().Bind(*this, *node());
    // Cuts the list at the first slot that was not found, so the rest holds no nulls and its
    // positions match the slot numbers. If slot 2 is missing, slot 3 is dropped as well and two
    // slots remain.
    List.erase(std::find(List.begin(), List.end(), nullptr), List.end());
}

void SkinPanel::Init(const std::any& data) {
    ShowAni();
    const int* itemId = std::any_cast<int>(&data);
    if (!itemId) engine::Log::Error("SkinPanel: opened without an item; it shows no skins");
    ItemId = itemId ? *itemId : 0;
    UtilTools& tools = UtilTools::getInstance();
    tools.SetBuildItemData(ItemId);
    Data = tools.MissionInfo ? tools.MissionInfo(ItemId) : nullptr;
    Info = tools.GetBuildItemData(ItemId);
    // The lists may still hold the skins of an earlier opening, and the steps below only append to
    // them.
    ObjectList.clear();
    Materials.clear();
    SkinList.clear();
    SkinListInit();
    // With nothing to choose, the confirm button still has to close the strip.
    if (SkinList.empty()) {
        NodeLookup::Show(ChangeBtn, true);
        NodeLookup::Show(BuyBtn, false);
    } else {
        BtnInit(Chosen());
    }
    ViewLengthInit();
    ChooseInit();
    SetBuildUpdates(false);
    SlotsInit();
    PreviewsInit();
    const BuildMgr* build = BuildMgr::getInstance();
    // The real item and its effects are switched off while the previews stand in for it;
    // PutBackTownItem shows it again or replaces it.
    if (BuildItemMgr* item = build ? build->GetBuildItemData(ItemId) : nullptr) {
        item->node()->SetActive(false);
        item->EffectInit(false);
    }
}

// Owned skins and those for sale, so that the strip offers a choice and its buy button shows.
void SkinPanel::SkinListInit() {
    if (!Data) engine::Log::Warning("SkinPanel: item ", ItemId, " has no mission row; it has no skins to show");
    for (int skin : Data ? Data->Skin : std::vector<int>{}) {
        if (!Owns(skin) && !ForSale(skin)) continue;
        // Index counts positions in the filtered list, not in the row. If the row lists 1, 2, 3
        // and 4, skin 2 is neither owned nor for sale and skin 3 is worn, SkinList is 1, 3, 4 and
        // Index is 1.
        if (skin == Info.UseId) Index = static_cast<int>(SkinList.size());
        SkinList.push_back(skin);
    }
    if (Index >= static_cast<int>(SkinList.size())) {
        engine::Log::Warning("SkinPanel: item ", ItemId, " wears skin ", Info.UseId, ", which its row does not list");
        Index = 0;
    }
}

bool SkinPanel::Owns(int skin) const { return std::find(Info.GetList.begin(), Info.GetList.end(), skin) != Info.GetList.end(); }

// Skin numbers start at 1, so skin n reads entry n - 1. Both columns must reach that entry: with
// four SkinGet values but three prices, skin 4 is not for sale. This is also what keeps the price
// lookup in OnClickedBuyBtn within range.
bool SkinPanel::ForSale(int skin) const {
    const bool listed = Data && skin >= 1 && skin <= static_cast<int>(std::min(Data->SkinGet.size(), Data->SkinSpend.size()));
    return listed && Data->SkinGet[static_cast<size_t>(skin - 1)] == kBuyable;
}

// The skin the strip has chosen; the one worn when the strip is empty.
int SkinPanel::Chosen() const { return SkinList.empty() ? Info.UseId : SkinList[static_cast<size_t>(Index)]; }

// Exactly one of the two buttons is shown, depending on ownership. A skin without a price entry
// shows a dash in place of the number.
void SkinPanel::BtnInit(int skin) {
    const bool owned = Owns(skin);
    NodeLookup::Show(ChangeBtn, owned);
    NodeLookup::Show(BuyBtn, !owned);
    if (owned || !BuyCountText) return;
    const bool priced = Data && skin >= 1 && skin <= static_cast<int>(Data->SkinSpend.size());
    BuyCountText->SetText("<sprite=0> " + (priced ? std::to_string(Data->SkinSpend[static_cast<size_t>(skin - 1)]) : "-"));
}

void SkinPanel::ViewLengthInit() {
    const engine::Vec2 size = static_cast<int>(SkinList.size()) >= kWideFrom ? kWideStrip : kNarrowStrip;
    if (Photo) Photo->SetSizeDelta(size);
    if (View) View->SetSizeDelta(size);
}

void SkinPanel::ChooseInit() {
    // A chosen skin beyond the last slot, such as Index 4 with four slots, has no place for the
    // marker, which then stays where it is.
    if (!Choose || Index >= static_cast<int>(List.size())) return;
    Choose->SetParent(List[static_cast<size_t>(Index)]);
    // Reset after the change of parent, so the marker sits exactly on its new slot.
    PlaceAtOrigin(*Choose);
}

// For items from 8000 on, slot 0 is the cancel icon and the others go by item and skin: item 8001,
// slot 1, skin 2 gives icon/8001_2. Below 8000 the first three slots use shared icons numbered by
// slot, so slot 1 with skin 2 gives icon/skin_icon_2, while skin 4 in that slot of item 5 gives
// icon/5_4.
std::string SkinPanel::SlotIcon(int itemId, int slot, int skin) {
    if (slot == 0 && itemId >= kParkItems) return "icon/skin_cancel";
    if (skin > 3 || slot >= 3 || itemId >= kParkItems) return "icon/" + std::to_string(itemId) + "_" + std::to_string(skin);
    return "icon/skin_icon_" + std::to_string(slot + 1);
}

// The used slots stand centred in the strip, which is sized to them.
void SkinPanel::SlotsInit() {
    const size_t used = std::min(SkinList.size(), List.size());
    for (size_t i = 0; i < List.size(); ++i) {
        List[i]->SetActive(i < used);
        if (i >= used) continue;
        const engine::Vec3 at = List[i]->localPosition();
        // Four used slots get offsets -1.5, -0.5, 0.5 and 1.5, which is x -318, -106, 106 and 318;
        // a single slot lands on 0. This point is reached only when i < used, so used is at least
        // 1 and the unsigned subtraction cannot wrap.
        const float offset = static_cast<float>(i) - static_cast<float>(used - 1) / 2;
        List[i]->SetLocalPosition({offset * kSlotPitch, at.y, at.z});
        engine::Node* img = List[i]->Find("img");
        if (auto* icon = img ? img->GetComponent<engine::Image>() : nullptr) {
            icon->SetSprite(SlotIcon(ItemId, static_cast<int>(i), SkinList[i]));
            icon->SetNativeSize();
        }
    }
}

int SkinPanel::BackAssestBundleType(int itemId, int skin) {
    return static_cast<int>(BuildMgr::BackAssestBundleType(itemId, skin));
}

// A skin whose bundle or figure is missing gets no preview (an empty entry keeps the order).
engine::Node* SkinPanel::MakePreview(int skin) {
    const int type = BackAssestBundleType(ItemId, skin);
    const auto bundle = PreviewBundle(type);
    const std::string name = std::to_string(ItemId) + "_" + std::to_string(skin);
    const SceneMgr* scene = SceneMgr::getInstance();
    engine::Node* parent = scene ? scene->EffectParent.get() : nullptr;
    if (!bundle || !bundle->Contains(name) || !parent) {
        engine::Log::Error("SkinPanel: no preview ", name, " (bundle ", type, bundle ? " loaded" : " not loaded",
                           "); that skin shows none");
        return nullptr;
    }
    engine::Node* preview = bundle->Instantiate(name, parent);
    BuildItemMgr* item = preview ? preview->GetComponent<BuildItemMgr>() : nullptr;
    if (!item) {
        engine::Log::Error("SkinPanel: preview ", name, " is no town item; that skin shows none");
        // The figure was already placed in the scene, so it is removed here; nothing else would
        // hold a handle to it.
        if (preview) engine::Node::DestroyImmediate(preview);
        return nullptr;
    }
    item->Init(false, nullptr);
    PlaceAtOrigin(*preview);
    return preview;
}

void SkinPanel::PreviewsInit() {
    for (int skin : SkinList) {
        engine::Node* preview = MakePreview(skin);
        // One entry is added per skin even when the preview failed, so that Index picks the same
        // skin in ObjectList as in SkinList.
        ObjectList.push_back(preview ? preview->handle() : engine::NodeHandle());
        if (!preview) continue;
        for (const engine::SkeletonAnimation* part : preview->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
            if (!part->data()) continue;
            auto material = engine::Material::Shared(part->data()->name());
            // Previews and their parts can share a material. Each is kept once, so that two
            // endless flash sequences never drive the same value.
            if (std::find(Materials.begin(), Materials.end(), material) == Materials.end()) Materials.push_back(material);
        }
    }
    ShowOnly(Index);
    for (const auto& material : Materials) {
        // A shared material can outlive the previews, so any running tween is ended and the flash
        // starts from 0.
        engine::Tweens::Kill(material.get());
        material->SetFloat(kFlash, 0);
        MaterialAnimation(*material);
    }
    // Hidden previews bob as well, so choosing another skin only has to switch nodes on and off.
    for (const engine::NodeHandle& preview : ObjectList)
        if (preview) ArticleAnimation(*preview.get(), preview->localPosition().y);
}

void SkinPanel::ShowOnly(int index) {
    for (size_t j = 0; j < ObjectList.size(); ++j)
        if (engine::Node* preview = ObjectList[j].get()) preview->SetActive(static_cast<int>(j) == index);
}

// The flash rises to 0.3 in half a second and falls back in the next, without end. The target is
// set so that Tweens::Kill on the material finds the sequence.
void SkinPanel::MaterialAnimation(engine::Material& material) {
    engine::Tweens::Sequence()
        .Append(engine::Tweens::MaterialFloat(&material, kFlash, kFlashPhase, kHalfBeat).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::MaterialFloat(&material, kFlash, 0, kHalfBeat).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(&material);
}

// `y` is the resting height: from 0 the figure rises to 0.1 and returns once a second, in the same
// rhythm as the flash. It loops until RemovePreviews kills the node's tweens.
void SkinPanel::ArticleAnimation(engine::Node& node, float y) {
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMoveY(&node, y + kBob, kHalfBeat).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalMoveY(&node, y, kHalfBeat).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(&node);
}

void SkinPanel::DataInit(bool isShow, Callback call, engine::Vec3 p, float value) {
    // Kept for FinishClose, which brings the HUD back only if it was hidden here.
    IsShowAnimation = isShow;
    if (Interface* hud = Interface::getInstance(); hud && isShow) hud->HideNodeAnimation(nullptr);
    if (CameraMgr* camera = CameraMgr::getInstance()) {
        // Size and position are noted before the camera starts moving, because FinishClose flies
        // back to these values.
        CameraSize = camera->BackMainCameraOrthoSize();
        if (const engine::Camera* main = camera->MainCamera.get()) CameraPosition = main->node()->localPosition();
        camera->MainCameraMoveAnimation({p.x, p.y, 0}, value, 0, nullptr, 0);
    }
    CloseCall = std::move(call);
}

void SkinPanel::OnClickedChooseBtn(int index) {
    // A tap on the current choice changes nothing, and a slot without a skin behind it is ignored.
    if (index == Index || index >= static_cast<int>(SkinList.size())) return;
    // Set before ChooseInit, which reads Index to find the slot for the marker.
    Index = index;
    ShowOnly(index);
    BtnInit(SkinList[static_cast<size_t>(index)]);
    ChooseInit();
}

void SkinPanel::OnClickedDetermineBtn() {
    const int chosen = Chosen();
    ClosePanel();
    // With an empty list there was no choice, so the panel closes without saving. Otherwise the
    // skin is an owned one, since BtnInit shows this button for no other.
    if (!SkinList.empty()) UtilTools::SaveBuildItemData(ItemId, chosen);
    HideAni([this] { FinishClose(); });
}

void SkinPanel::FinishClose() {
    if (IsShowAnimation) {
        if (Interface* hud = Interface::getInstance()) hud->ShowNodeAnimation(nullptr, false);
        SetBuildUpdates(true);
    }
    if (CameraMgr* camera = CameraMgr::getInstance())
        camera->MainCameraMoveAnimation(CameraPosition, CameraSize, 0, nullptr, 0);
    // The callback is taken out of CloseCall before it runs, so it cannot run a second time.
    if (CloseCall) std::exchange(CloseCall, nullptr)();
    node()->SetActive(false);
}

void SkinPanel::OnClickedBuyBtn() {
    const int skin = Chosen();
    // Passing ForSale also proves that Data is set and that the price entry exists, which the next
    // step relies on.
    if (Owns(skin) || !ForSale(skin)) return;
    const int price = Data->SkinSpend[static_cast<size_t>(skin - 1)];
    // A balance equal to the price is enough; below it the store opens and nothing is bought.
    if (Player().Diamond < price) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowStorePanel(true);
        return;
    }
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-price, true);
    UtilTools::SaveSkinBuildItemData(ItemId, skin);
    // Owns reads this copy of the record, so without the reload BtnInit would go on offering the
    // skin for sale.
    Info = UtilTools::getInstance().GetBuildItemData(ItemId);
    BtnInit(skin);
}

void SkinPanel::ClosePanel() {
    // Must come before RemovePreviews, because the new town item is copied from the chosen
    // preview.
    PutBackTownItem();
    RemovePreviews();
    for (const auto& material : Materials) {
        engine::Tweens::Kill(material.get());
        // The materials are shared and remain after the previews, so a flash cut off halfway would
        // stay visible on whatever else uses them.
        material->SetFloat(kFlash, 0);
    }
    const BuildMgr* build = BuildMgr::getInstance();
    // Looked up again, since PutBackTownItem may have replaced the item that stood there.
    if (BuildItemMgr* item = build ? build->GetBuildItemData(ItemId) : nullptr) item->EffectInit(true);
}

// The town keeps its node when the chosen skin is the one worn, is not owned, or has no
// preview to copy; otherwise the node is replaced by a copy of the chosen preview.
void SkinPanel::PutBackTownItem() {
    BuildMgr* build = BuildMgr::getInstance();
    BuildItemMgr* standing = build ? build->GetBuildItemData(ItemId) : nullptr;
    const int chosen = Chosen();
    const engine::Node* preview =
        Index < static_cast<int>(ObjectList.size()) ? ObjectList[static_cast<size_t>(Index)].get() : nullptr;
    engine::Node* root = BuildRoot();
    // Compared with the record held by the panel, so a skin bought in this session counts as
    // owned.
    const bool change = Owns(chosen) && chosen != Info.UseId;
    if (!change || !preview || !root || !build) {
        if (change) engine::Log::Error("SkinPanel: no preview of skin ", chosen, "; item ", ItemId, " keeps its look");
        if (standing) {
            standing->node()->SetActive(true);
            standing->EffectInit(true);
        }
        return;
    }
    // The old item is removed before the copy is registered, so the two never stand in the town
    // together.
    if (standing) standing->Destroy();
    engine::Node* copy = engine::Node::Instantiate(*preview, root);
    copy->SetActive(true);
    // The preview may be copied in the middle of its bob, up to 0.1 too high; the reset puts the
    // item back on its spot.
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
    if (auto* item = copy->GetComponent<BuildItemMgr>()) build->IncreaseBuildItem(item);
}

void SkinPanel::RemovePreviews() {
    for (const engine::NodeHandle& handle : ObjectList) {
        engine::Node* preview = handle.get();
        if (!preview) continue;
        // The bob never ends by itself, so it is stopped before its node is destroyed.
        engine::Tweens::Kill(preview);
        if (auto* item = preview->GetComponent<BuildItemMgr>()) item->DestroyEffect();
        engine::Node::DestroyImmediate(preview);
    }
    ObjectList.clear();
}

void SkinPanel::ShowAni(Callback) {
    engine::Node* bg = node()->Find("bg");
    if (!bg) return;
    const CanvasMgr* mgr = canvasMgr();
    const float h = mgr ? mgr->GetCanvasSize().y / 2 : 0;
    // An earlier slide is stopped before the strip is placed at its start, or both would move it.
    engine::Tweens::Kill(bg, true);
    bg->SetLocalPosition({0, kStripBelow - h, 0});
    const engine::NodeHandle target = bg->handle();
    const float end = kStripShown - h;
    // OutBack swings past the end and settles back. The completion then fixes the exact position,
    // through a handle because the strip may be gone by that time.
    engine::Tweens::LocalMoveY(bg, end, kSlideSeconds).SetEase(engine::Ease::OutBack).OnComplete([target, end] {
        if (engine::Node* shown = target.get()) shown->SetLocalPosition({0, end, 0});
    });
}

void SkinPanel::HideAni(Callback call) {
    engine::Node* bg = node()->Find("bg");
    // Shared by both ways out, with and without a strip. It holds the panel by handle, and if the
    // panel is gone, `call` is not run either.
    auto finish = [self = handle<SkinPanel>(), call = std::move(call)] {
        SkinPanel* panel = self.get();
        if (!panel) return;
        if (engine::Node* strip = panel->node()->Find("bg")) engine::Tweens::Kill(strip);
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->DisablePanelInit(kName);
        panel->node()->SetActive(false);
        if (call) call();
    };
    // Without a strip there is nothing to slide, so the panel closes at once.
    if (!bg) return finish();
    engine::Tweens::Kill(bg, true);
    const CanvasMgr* mgr = canvasMgr();
    const float height = mgr ? mgr->GetCanvasSize().y : 0;
    // Ends at the height where ShowAni starts, -1240 on a canvas 1920 high.
    engine::Tweens::LocalMoveY(bg, -0.5f * height + kStripBelow, kSlideSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(std::move(finish));
}

}  // namespace game
