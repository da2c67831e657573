/*
 * Binds the shop's nodes, fills in texts, prices and counts, and turns a click on one of three
 * packs into goods. AwakeInit picks a row from PuzzleRows by the node's name; Init takes the prop
 * type from its argument and may swap in a row made for that type. All three purchase routes
 * (video, diamonds, store) end in Grant, which runs the row's hooks and closes the panel if it
 * still exists. Video and store purchases finish in callbacks, so these carry a handle, the row
 * and the type instead of relying on the open panel.
 */
#include "events/puzzles/common/PuzzlePackPanel.h"

#include <algorithm>

#include "core/UtilTools.h"
#include "core/data/CharacterType.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "core/PlayerDataManager.h"
#include "hud/Interface.h"
#include "events/common/PuzzleRows.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using P = PuzzlePackPanel;

// The index is stored in the table entry, while the panel is supplied when the table is bound. The
// click listener keeps a reference to that panel, so the panel has to outlive the listener.
Part<P> PackButton(std::string path, int index) {
    return {std::move(path), PartKind::Button, [index](P& o, engine::Node* n) {
                if (!n) return false;
                ListenTo(*n, [&o, index] { o.OnClickedBuyBtn(index); });
                return true;
            }};
}

// The slot is written even when the node is missing, so a failed bind leaves null there. Nothing
// checks `i`, which must stay below the size of Icon.
Part<P> IconPart(std::string path, size_t i) {
    return {std::move(path), PartKind::Image, [i](P& o, engine::Node* n) {
                o.Icon[i] = n;
                return n != nullptr;
            }};
}

Part<P> CountPart(std::string path, size_t i) {
    return {std::move(path), PartKind::Text, [i](P& o, engine::Node* n) {
                o.CountTextList[i] = n ? n->GetComponent<engine::Text>() : nullptr;
                return o.CountTextList[i] != nullptr;
            }};
}

}  // namespace

// One table is built on first use and shared by all instances, so its entries must hold no panel
// of their own. The first button's path is listed twice: once to fill Btn1, which VideoInit shows
// and hides, and once to attach the click.
const PartTable<PuzzlePackPanel>& PuzzlePackPanel::Parts() {
    using engine::Text;
    static const PartTable<P> table(
        "PuzzlePackPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TipText", &P::TipText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/item1/FreeText", &P::FreeText, PartKind::Text),
         ComponentPart<Text>("bg/item1/Btn1/Btn1Text", &P::Btn1Text, PartKind::Text),
         ComponentPart<Text>("bg/item2/Btn2/Btn2Text", &P::Btn2Text, PartKind::Text),
         ComponentPart<Text>("bg/item3/Btn3/Btn3Text", &P::Btn3Text, PartKind::Text),
         NodePart("bg/item1/Btn1", &P::Btn1), NodePart("bg/item1/GrayBtn", &P::GrayBtn), NodePart("bg/Role", &P::Role),
         IconPart("bg/item1/icon", 0), IconPart("bg/item2/icon", 1), IconPart("bg/item3/icon", 2),
         CountPart("bg/item1/text1", 0), CountPart("bg/item2/text2", 1), CountPart("bg/item2/text3", 2),
         CountPart("bg/item3/text4", 3), CountPart("bg/item3/text5", 4), PathPart<P>(kLifeIcons[0], PartKind::Image),
         PathPart<P>(kLifeIcons[1], PartKind::Image), PackButton("bg/item1/Btn1", 0), PackButton("bg/item2/Btn2", 1),
         PackButton("bg/item3/Btn3", 2), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PuzzlePackPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The row has to be known before the texts are written, because the title and the prices come
    // from it. Without a row the title falls back to kTitleRow and the prices are left alone.
    member_ = PuzzleRows::Pack(node()->name());
    SetLanguageInit();
}

void PuzzlePackPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, member_ ? member_->titleRow : kTitleRow));
    NodeLookup::Write(TipText, PanelParts::Text(mgr, kTipRow));
    NodeLookup::Write(FreeText, PanelParts::Text(mgr, kFreeRow));
    NodeLookup::Write(Btn1Text, PanelParts::Text(mgr, kFreeRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow));
    PriceInit();
}

void PuzzlePackPanel::PriceInit() {
    if (!member_ || !member_->priceIds) return;
    const auto ids = member_->priceIds();
    // The second pack is priced in diamonds when the row sets an amount: 50 is written as
    // "<sprite=0> 50". With zero it shows the store price of the first id. The third pack uses the
    // second id in both cases.
    NodeLookup::Write(Btn2Text, member_->diamonds > 0 ? "<sprite=0> " + std::to_string(member_->diamonds)
                                                      : StoreTables::Shipped().PriceText(ids[0]));
    NodeLookup::Write(Btn3Text, StoreTables::Shipped().PriceText(ids[1]));
}

void PuzzlePackPanel::Init(const std::any& data) {
    if (auto* figure = Role ? Role->GetComponent<engine::SkeletonAnimation>() : nullptr)
        UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(CharacterType::Queen));
    // The pointer form of any_cast gives null for an empty or differently typed argument instead
    // of throwing, so Type becomes 0. Numbers are clamped because Type indexes the packs: 5
    // becomes 2 and -1 becomes 0.
    const int* type = std::any_cast<int>(&data);
    Type = type ? std::clamp(*type, 0, 2) : 0;
    // A shop with a row per type serves the event it was opened for, with that event's prices.
    if (const PuzzlePackRow* row = PuzzleRows::Pack(node()->name(), Type); row && row != member_) {
        member_ = row;
        // Rewrites the title as well as the prices, since both belong to the row; PriceInit runs
        // inside this call, so the other branch calls it only when the row stays.
        SetLanguageInit();
    } else if (member_ && member_->type >= 0) {
        PriceInit();
    }
    ShowAni();
    VideoInit();
    if (!member_) return;
    const auto& packs = member_->packs[static_cast<size_t>(Type)];
    // A row may list fewer sprites than there are types, so the size is tested before indexing.
    const std::string sprite =
        static_cast<size_t>(Type) < member_->sprites.size() ? member_->sprites[static_cast<size_t>(Type)] : std::string();
    for (engine::Node* icon : Icon) NodeLookup::SetIcon(icon, sprite);
    // The order must match CountTextList: props of the first pack, then props and lives of the
    // second, then of the third. Packs of 1/0, 3/1 and 5/2 props/lives read x1, x3, x1, x5, x2.
    const int counts[] = {packs[0].props, packs[1].props, packs[1].lives, packs[2].props, packs[2].lives};
    for (size_t i = 0; i < CountTextList.size(); ++i) NodeLookup::Write(CountTextList[i], "x" + std::to_string(counts[i]));
    // A pack without lives shows none.
    NodeLookup::Show(CountTextList[2] ? CountTextList[2]->node() : nullptr, counts[2] > 0);
    NodeLookup::Show(node()->Find(kLifeIcons[0]), counts[2] > 0);
}

void PuzzlePackPanel::VideoInit() {
    const int limit = member_ && member_->videosADay ? member_->videosADay() : GetPackVideoCount();
    // A row without a counter never uses up its video. With a limit of 1, a count of 0 shows Btn1,
    // and a count of 1 swaps it for GrayBtn and the description.
    const bool used = member_ && member_->videoCount && member_->videoCount(Type) >= limit;
    NodeLookup::Show(GrayBtn, used);
    NodeLookup::Show(Btn1, !used);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, used);
}

void PuzzlePackPanel::OnClickedBuyBtn(int index) {
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge || !member_ || index < 0 || index > 2) return;
    Index = index;
    const engine::Handle<PuzzlePackPanel> self = handle<PuzzlePackPanel>();
    // Row and type are copied out for the callbacks: the panel may be gone by then, or its Type
    // changed by another Init. The row is held by pointer, so it must outlive the purchase.
    const PuzzlePackRow* row = member_;
    const int type = Type;
    if (index == 0) {
        return bridge->ShowVideo(
            [self, row, type] {
                // Counted before VideoInit reads the counter again, and counted even if the panel
                // has gone.
                if (row->videoCount) ++row->videoCount(type);
                PuzzlePackPanel* panel = self.get();
                if (panel) panel->VideoInit();
                Grant(*row, type, 0, row->videoCode, panel);
            },
            nullptr);
    }
    // Only the second pack can cost diamonds. If the row sets none, the click goes on to the store
    // purchase below. Too small a balance ends the click with the panel still open.
    if (index == 1 && member_->diamonds > 0) {
        if (Player().Diamond < member_->diamonds) return;
        if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-member_->diamonds, true);
        else Player().Diamond -= member_->diamonds;
        return Grant(*row, type, index, {}, this);
    }
    if (!member_->priceIds) return;
    // The first pack has no price id, so packs 1 and 2 use ids 0 and 1.
    const int price = member_->priceIds()[static_cast<size_t>(index - 1)];
    // Without a prefix, activity 7, type 1 and price id 12 make "7_1_12"; a prefix of "shop_"
    // makes "shop_12".
    const std::string tag = (member_->tagPrefix.empty() ? std::to_string(member_->activity) + "_" + std::to_string(Type) + "_"
                                                        : member_->tagPrefix) +
                            std::to_string(price);
    if (member_->codeOnPress) bridge->SendUmengEvent(tag);
    // The tag is sent as an event at one moment only: at the press, or by Grant once paid. The
    // blank code keeps Grant from sending it a second time.
    const std::string after = member_->codeOnPress ? std::string() : tag;
    bridge->Buy(price, tag, [self, row, type, index, after] { Grant(*row, type, index, after, self.get()); }, nullptr);
}

// Paid is paid: without the panel the goods still go through the puzzle's hooks (flying from
// the canvas's origin), which credit the record where no board shows them; the bridge saves after.
void PuzzlePackPanel::Grant(const PuzzlePackRow& row, int type, int index, const std::string& code,
                            PuzzlePackPanel* shown) {
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance(); bridge && !code.empty()) bridge->SendUmengEvent(code);
    CanvasMgr* mgr = shown ? shown->canvasMgr() : CanvasMgr::getInstance();
    if (!mgr) return engine::Log::Error("PuzzlePackPanel: no canvas for the goods of ", row.panel);
    const PuzzlePack pack = row.packs[static_cast<size_t>(type)][static_cast<size_t>(index)];
    const engine::Node* icon = shown ? shown->Icon[static_cast<size_t>(index)] : nullptr;
    if (row.props) row.props(*mgr, mgr->PrefabSpacePosition(icon), type, pack.props);
    // kLifeIcons starts at the second pack, hence the shift by one. The first pack has no life
    // icon, and lives are not granted for it.
    const engine::Node* life = shown && index > 0 ? shown->node()->Find(kLifeIcons[index - 1]) : nullptr;
    if (index > 0 && pack.lives > 0 && row.lives) row.lives(*mgr, mgr->PrefabSpacePosition(life), pack.lives);
    // Closing comes last because the flights take their start positions from this panel's icons.
    // The qualified name calls the base version directly, bypassing any override.
    if (shown) shown->BasePanel::OnClickedCloseBtn();
}

}  // namespace game
