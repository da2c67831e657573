/*
 * Builds and fills the Baby track's side pop-ups for the start, the rules, the album and a
 * finished baby. AwakeInit looks up the nodes, writes the texts and wires the clicks; Init then
 * fills in what depends on the saved record and starts the countdown, so it relies on the pointers
 * found before it. UpdateCall rewrites the time text, and the ticking panels stop the countdown in
 * their own close before the base class closes them. Figures go through ShowFigure, which empties
 * the holder first, so reopening a panel does not stack them.
 */
#include "events/races/baby/BabySidePanels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/BabyData.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/races/baby/BabyEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr float kFingerBelow = 20;
constexpr float kAlbumScale = 0.36f;
constexpr float kCompleteScale = 0.8f;

void WriteRow(const BasePanel& panel, const char* path, int row) {
    NodeLookup::Write(NodeLookup::TextAt(*panel.node(), path, panel.node()->name()), PanelParts::Text(panel.canvasMgr(), row));
}

// The click calls the virtual OnClickedCloseBtn, so a panel's own clean-up runs. The listener
// holds the panel by reference, so the clicked node must not outlive it.
void CloseOn(BasePanel& panel, const char* path) {
    if (engine::Node* close = panel.node()->Find(path)) ListenTo(*close, [&panel] { panel.OnClickedCloseBtn(); });
}

// Goes from the last child to the first, so a child leaving the list does not shift those still to
// be visited.
void Clear(engine::Node* holder) {
    if (!holder) return;
    for (int i = static_cast<int>(holder->childCount()) - 1; i >= 0; --i) engine::Node::Destroy(holder->children()[static_cast<size_t>(i)].get());
}

// The grown figure of baby `level` under `holder`, at `scale`.
void ShowFigure(engine::Node* holder, int level, float scale) {
    Clear(holder);
    if (engine::Node* figure = BabyEvent::Figure(level, holder, 16)) figure->SetLocalScale({scale, scale, 1});
}

}  // namespace

void BabyStartPanel::AwakeInit() {
    WriteRow(*this, "bg/TitleText", 951);
    WriteRow(*this, "bg/DescText", 952);
    WriteRow(*this, "bg/Btn/BtnText", 233);
    TimeText = NodeLookup::TextAt(*node(), "bg/TimeText", kName);
    Btn = node()->Find("bg/Btn");
    if (Btn) ListenTo(*Btn, [this] { OnClickedStartBtn(); });
    CloseOn(*this, "bg/CloseBtn");
}

void BabyStartPanel::Init(const std::any&) {
    StartCountDown();
    // The show animation may end after the panel is gone, so its callback keeps a handle and gives
    // up when that is empty.
    const engine::Handle<BabyStartPanel> held = handle<BabyStartPanel>();
    ShowAni([held] {
        BabyStartPanel* panel = held.get();
        CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
        // The guide shows only while IsGuide is set. Its row is read at index 160, so the list
        // needs at least 161 entries; a shorter one skips the guide.
        if (!mgr || !panel->Btn || !BabyEvent::Data().IsGuide || mgr->GuideData.List.size() <= static_cast<size_t>(kGuideStep)) return;
        GuideItemConfigs& row = mgr->GuideData.List[kGuideStep];
        // The manager's own guide row is changed in place before it is shown: it targets this
        // button, with the finger 20 lower. A button at y = -300 puts the finger at y = -320.
        row.UpTransfrom = panel->Btn->handle();
        const engine::Vec3 at = panel->Btn->localPosition();
        row.FingerPosition = {at.x, at.y - kFingerBelow, 0};
        mgr->ShowGuidePanel(kGuideStep, row);
    });
}

void BabyStartPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, BabyRules::kActivity); }

void BabyStartPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // The guide pointing at this button is closed before the main panel opens. The last call goes
    // through this class's own close, which stops the countdown.
    mgr->CloseGuidePanel();
    mgr->ShowBabyPanel();
    OnClickedCloseBtn();
}

// While the track's first guide is due the main panel's close takes the entry off the queue.
void BabyStartPanel::OnClickedCloseBtn() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr(); mgr && !BabyEvent::Data().IsGuide) mgr->RemoveBulletBox(kName);
    BasePanel::OnClickedCloseBtn();
}

void BabyHelpPanel::AwakeInit() {
    const int rows[] = {957, 958, 959, 960, 88};
    // Nodes are numbered from 1 and rows from 0, so row 957 goes to Desc1Text and row 88 to
    // Desc5Text.
    for (int i = 0; i < 5; ++i) WriteRow(*this, ("bg/Desc" + std::to_string(i + 1) + "Text").c_str(), rows[i]);
    CloseOn(*this, "bg/CloseBtn");
}

void BabyCollectPanel::AwakeInit() {
    WriteRow(*this, "bg/TitleText", 951);
    WriteRow(*this, "bg/DescText", 962);
    // The token picture follows the description's end, so it never covers the words.
    const engine::Text* desc = NodeLookup::TextAt(*node(), "bg/DescText", node()->name());
    if (engine::Node* photo = node()->Find("bg/Photo"); photo && desc) {
        const engine::Vec3 at = photo->localPosition();
        // Half the text's width, counted as 500 at most, plus the gap: a width of 300 gives x =
        // 185, and 700 gives 285.
        photo->SetLocalPosition({std::min(kDescWidth, desc->preferredWidth()) * 0.5f + kPhotoGap, at.y, 0});
    }
    TimeText = NodeLookup::TextAt(*node(), "bg/TimeText", node()->name());
    Content = node()->Find("bg/View/Content");
    engine::Node* item = node()->Find("bg/View/Item");
    // Two babies share a row, and an odd count rounds up: 7 levels make 4 rows.
    const int rows = static_cast<int>(std::ceil(BabyEvent::Levels() * 0.5));
    for (int r = 0; Content && item && r < rows; ++r) {
        engine::Node* made = engine::Node::Instantiate(*item, Content);
        if (!made) break;
        made->SetActive(true);
        made->SetLocalScale({1, 1, 1});
    }
    CloseOn(*this, "bg/CloseBtn");
}

void BabyCollectPanel::Init(const std::any&) {
    ShowAni();
    const auto bundle = BabyEvent::Bundle();
    // Levels below this number are finished and get figures; this level and the later ones get
    // pictures. The slots are filled again at each Init, so a baby finished since the last opening
    // changes over.
    const int done = BabyEvent::Data().Level;
    for (int r = 0; Content && r < static_cast<int>(Content->childCount()); ++r) {
        engine::Node* row = Content->children()[static_cast<size_t>(r)].get();
        for (int s = 1; s <= 2; ++s) {
            // Slots count from 1 and levels from 0: row 2, slot 1 is level 2 * 2 + 1 - 1 = 4.
            const int level = 2 * r + s - 1;
            const std::string n = std::to_string(s);
            engine::Node* icon = row->Find("icon" + n);
            engine::Node* photo = row->Find("photo" + n);
            engine::Node* figure = row->Find("prefab" + n);
            // With an odd number of levels the last row's second slot has no baby, so all its
            // parts are hidden.
            const bool exists = level < BabyEvent::Levels();
            NodeLookup::Show(row->Find("bg" + n), exists);
            NodeLookup::Show(icon, exists && level >= done);
            NodeLookup::Show(photo, exists && level >= done);
            NodeLookup::Show(figure, exists && level < done);
            if (!exists) continue;
            if (level < done) {
                ShowFigure(figure, level, kAlbumScale);
                continue;
            }
            Clear(figure);
            // Sprites are named from 1, so level 4 takes "5". Without the bundle or the sprite the
            // image keeps what it had.
            const std::string sprite = std::to_string(level + 1);
            auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
            if (image && bundle && bundle->Contains(sprite)) {
                image->SetSprite(sprite);
                image->SetNativeSize();
            }
        }
    }
    StartCountDown();
}

void BabyCollectPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, BabyRules::kActivity); }

void BabyCollectPanel::OnClickedCloseBtn() {
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

void BabyCompletePanel::AwakeInit() {
    WriteRow(*this, "bg/TitleText", 10437);
    WriteRow(*this, "bg/DescText", 961);
    WriteRow(*this, "bg/Btn/BtnText", 11);
    TimeText = NodeLookup::TextAt(*node(), "bg/TimeText", node()->name());
    Figure = node()->Find("bg/Figure");
    CloseOn(*this, "bg/Btn");
    CloseOn(*this, "bg/CloseBtn");
}

void BabyCompletePanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing;
    // the record's current level is then shown.
    const int* level = std::any_cast<int>(&data);
    ShowAni();
    ShowFigure(Figure, level ? *level : BabyEvent::Data().Level, kCompleteScale);
    StartCountDown();
}

void BabyCompletePanel::UpdateCall() { EventStripCard::WriteTime(TimeText, BabyRules::kActivity); }

void BabyCompletePanel::OnClickedCloseBtn() {
    // The figure is destroyed with the close, and the next Init makes a new one.
    Clear(Figure);
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
