/*
 * Drives a picker with two tabs, avatars and frames, that share one selection marker, one preview
 * and one set of action buttons. Init copies the saved choices into AvaterIndex and FrameIndex;
 * clicks on rows change only these copies, and the refresh methods redraw the marker, the preview
 * and the buttons from them. ChooseIndex decides which list and which index those methods use, so
 * it has to be set before they run. The choice reaches the player's settings only in
 * OnClickedChooseBtn, and closing the panel has the settings panel refresh its picture.
 */
#include "hud/account/HeadPanel.h"

#include <algorithm>
#include <vector>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/account/HeadFrameConfigs.h"
#include "hud/account/SettingPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr int kTitleRow = 589;
constexpr int kGetRow = 388;
constexpr int kAvatarTabRow = 82;
constexpr int kFrameTabRow = 590;
constexpr int kChangedRow = 81;

// The number in the sprite name is the position in the list, not the entry's Index: position 3 of
// the frames gives "icon/frame_icon_3". Saved choices are positions too, while ownership is looked
// up by Index, so reordering the config would pair a picture with another entry's lock.
std::string Sprite(bool frame, int index) {
    return (frame ? "icon/frame_icon_" : "icon/head_icon_") + std::to_string(index);
}

const std::vector<HeadFrameItemConfig>& Entries(bool frame) {
    const HeadFrameConfigs& configs = HeadFrameConfigs::Shipped();
    return frame ? configs.Frame : configs.Head;
}

// Each tab has two labels with the same wording, one for the chosen look and one for the other;
// exactly one is shown at a time.
void SetTab(engine::Image* image, const std::string& sprite, engine::Text* first, engine::Text* second, bool chosen) {
    if (image) image->SetSprite(sprite);
    NodeLookup::Show(first ? first->node() : nullptr, chosen);
    NodeLookup::Show(second ? second->node() : nullptr, !chosen);
}

}  // namespace

const PartTable<HeadPanel>& HeadPanel::Parts() {
    static const PartTable<HeadPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &HeadPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/GetBtn/text", &HeadPanel::GetBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/GrayBtn/text", &HeadPanel::GrayBtnText, PartKind::Text),
        ComponentPart<engine::Image>("bg/AvaterBtn", &HeadPanel::AvaterImage, PartKind::Image),
        ComponentPart<engine::Text>("bg/AvaterBtn/AvaterBtn1Text", &HeadPanel::AvaterBtn1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/AvaterBtn/AvaterBtn2Text", &HeadPanel::AvaterBtn2Text, PartKind::Text),
        ComponentPart<engine::Image>("bg/FrameBtn", &HeadPanel::FrameImage, PartKind::Image),
        ComponentPart<engine::Text>("bg/FrameBtn/FrameBtn1Text", &HeadPanel::FrameBtn1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/FrameBtn/FrameBtn2Text", &HeadPanel::FrameBtn2Text, PartKind::Text),
        NodePart("bg/AvaterView", &HeadPanel::AvaterView),
        NodePart("bg/AvaterView/AvaterContent", &HeadPanel::AvaterContent),
        NodePart("bg/AvaterView/AvaterItem", &HeadPanel::AvaterItem),
        PathPart<HeadPanel>("bg/AvaterView/AvaterItem/head", PartKind::Image),
        PathPart<HeadPanel>("bg/AvaterView/AvaterItem/lock"),
        NodePart("bg/FrameView", &HeadPanel::FrameView),
        NodePart("bg/FrameView/FrameContent", &HeadPanel::FrameContent),
        NodePart("bg/FrameView/FrameItem", &HeadPanel::FrameItem),
        PathPart<HeadPanel>("bg/FrameView/FrameItem/frame", PartKind::Image),
        PathPart<HeadPanel>("bg/FrameView/FrameItem/lock"),
        ComponentPart<engine::Image>("bg/Preview/AvaterIcon", &HeadPanel::AvaterIcon, PartKind::Image),
        ComponentPart<engine::Image>("bg/Preview/FrameIcon", &HeadPanel::FrameIcon, PartKind::Image),
        NodePart("bg/ChooseBtn", &HeadPanel::ChooseBtn),
        NodePart("bg/GetBtn", &HeadPanel::GetBtn),
        NodePart("bg/GrayBtn", &HeadPanel::GrayBtn),
        NodePart("bg/Choose", &HeadPanel::Choose),
        ButtonPart("bg/ChooseBtn", &HeadPanel::OnClickedChooseBtn),
        ButtonPart("bg/GetBtn", &HeadPanel::OnClickedGetBtn),
        ButtonPart<HeadPanel>("bg/CloseBtn", &HeadPanel::OnClickedCloseBtn),
    });
    return table;
}

void HeadPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(GetBtnText, mgr->LanguageText(kGetRow));
        NodeLookup::Write(GrayBtnText, mgr->LanguageText(kGetRow));
        NodeLookup::Write(AvaterBtn1Text, mgr->LanguageText(kAvatarTabRow));
        NodeLookup::Write(AvaterBtn2Text, mgr->LanguageText(kAvatarTabRow));
        NodeLookup::Write(FrameBtn1Text, mgr->LanguageText(kFrameTabRow));
        NodeLookup::Write(FrameBtn2Text, mgr->LanguageText(kFrameTabRow));
    }
    // The tab buttons are wired here rather than in Parts because their handler takes an argument:
    // 0 for avatars, 1 for frames.
    ExtendTools::AddListener(AvaterImage ? AvaterImage->node() : nullptr, [this] { OnClickedChangeBtn(0); });
    ExtendTools::AddListener(FrameImage ? FrameImage->node() : nullptr, [this] { OnClickedChangeBtn(1); });
    TemplateRows::Match(AvaterContent, AvaterItem, static_cast<int>(Entries(false).size()));
    TemplateRows::Match(FrameContent, FrameItem, static_cast<int>(Entries(true).size()));
}

// The order matters: the indexes are read first because the later steps draw from them, and the
// rows are filled before ChooseInit, which hangs the marker on one of them. The panel opens on the
// avatar tab, so the frame rows wait until their tab is clicked.
void HeadPanel::Init(const std::any&) {
    ShowAni();
    ChooseIndex = 0;
    const SettingData& settings = RecordOf(Player().SettingData);
    AvaterIndex = settings.HeadIndex;
    FrameIndex = settings.FrameIndex;
    AvaterContentInit();
    ChooseInit();
    HeadInit();
    AvaterFrameBtnInit();
    BtnInit();
}

// An entry counts as owned when its event code is "0", or when its Index is among those recorded
// in the player's settings for that list.
bool HeadPanel::Owned(const HeadFrameItemConfig& entry, bool frame) const {
    const SettingData& settings = RecordOf(Player().SettingData);
    const std::vector<int>& got = frame ? settings.GetFrame : settings.GetHead;
    return entry.ActiveityId == "0" || std::find(got.begin(), got.end(), entry.Index) != got.end();
}

// Shows one view, hides the other and refills the visible list, so locks are worked out afresh
// whenever a tab is opened.
void HeadPanel::ContentInit(bool frame) {
    NodeLookup::Show(AvaterView, !frame);
    NodeLookup::Show(FrameView, frame);
    engine::Node* content = frame ? FrameContent : AvaterContent;
    const std::vector<HeadFrameItemConfig>& entries = Entries(frame);
    const auto rows = TemplateRows::Match(content, frame ? FrameItem : AvaterItem, static_cast<int>(entries.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        NodeLookup::SetIcon(rows[i]->Find(frame ? "frame" : "head"), Sprite(frame, index));
        NodeLookup::Show(rows[i]->Find("lock"), !Owned(entries[i], frame));
        rows[i]->SetLocalPosition({-300.0f + 150.0f * static_cast<float>(index % 5), 180.0f - 170.0f * static_cast<float>(index / 5), 0});
        ExtendTools::AddListener(rows[i], [this, frame, index] {
            if (frame) OnClickedFrameBtn(index);
            else OnClickedAvaterBtn(index);
        });
    }
}

void HeadPanel::AvaterContentInit() { ContentInit(false); }
void HeadPanel::FrameContentInit() { ContentInit(true); }

// There is a single marker, moved by making it a child of the selected row. Position and rotation
// are reset afterwards so that it sits at the row's origin. An index outside the rows leaves the
// marker where it was.
void HeadPanel::ChooseInit() const {
    const bool frame = ChooseIndex == 1;
    engine::Node* content = frame ? FrameContent : AvaterContent;
    const int index = frame ? FrameIndex : AvaterIndex;
    if (!Choose || !content || index < 0 || index >= content->childCount()) return;
    Choose->SetActive(true);
    Choose->SetParent(content->GetChild(index));
    Choose->SetLocalPosition({0, 0, 0});
    Choose->SetLocalEulerAngles({0, 0, 0});
}

void HeadPanel::HeadInit() const {
    NodeLookup::SetIcon(AvaterIcon ? AvaterIcon->node() : nullptr, Sprite(false, AvaterIndex));
    NodeLookup::SetIcon(FrameIcon ? FrameIcon->node() : nullptr, Sprite(true, FrameIndex));
}

// BtnSprite[0] goes to the chosen tab and BtnSprite[1] to the other, so the two tabs read the
// array in opposite order.
void HeadPanel::AvaterFrameBtnInit() const {
    const bool frame = ChooseIndex == 1;
    SetTab(AvaterImage, BtnSprite[frame ? 1 : 0], AvaterBtn1Text, AvaterBtn2Text, !frame);
    SetTab(FrameImage, BtnSprite[frame ? 0 : 1], FrameBtn1Text, FrameBtn2Text, frame);
}

// Gives the entry selected in the current tab, or null when the index lies outside the config. The
// pointer refers to the shared config and stays valid after the panel closes.
const HeadFrameItemConfig* HeadPanel::Shown() const {
    const bool frame = ChooseIndex == 1;
    const std::vector<HeadFrameItemConfig>& entries = Entries(frame);
    const int index = frame ? FrameIndex : AvaterIndex;
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? &entries[static_cast<size_t>(index)] : nullptr;
}

// With an entry, exactly one of the three buttons shows: choose if owned, get if its event is
// running, gray otherwise. Without an entry all three are hidden. The event status is asked only
// for entries not owned, which keeps "0" from being looked up as an event.
void HeadPanel::BtnInit() const {
    const HeadFrameItemConfig* entry = Shown();
    const bool owned = entry && Owned(*entry, ChooseIndex == 1);
    const GameMgr* director = GameMgr::getInstance();
    const bool running = entry && !owned && director && director->GetActivityStatus(entry->ActiveityId);
    NodeLookup::Show(ChooseBtn, owned);
    NodeLookup::Show(GetBtn, running);
    NodeLookup::Show(GrayBtn, entry && !owned && !running);
}

// Locked entries can be selected and previewed as well; BtnInit then withholds the choose button.
void HeadPanel::OnClickedAvaterBtn(int index) {
    AvaterIndex = index;
    ChooseInit();
    HeadInit();
    BtnInit();
}

void HeadPanel::OnClickedFrameBtn(int index) {
    FrameIndex = index;
    ChooseInit();
    HeadInit();
    BtnInit();
}

// The preview needs no redraw here, since switching tabs changes neither index. The rows come
// before ChooseInit because the marker is placed on one of them.
void HeadPanel::OnClickedChangeBtn(int tab) {
    ChooseIndex = tab;
    if (tab == 1) FrameContentInit();
    else AvaterContentInit();
    ChooseInit();
    AvaterFrameBtnInit();
    BtnInit();
}

// Stores the current tab's index alone; a pick made in the other tab is lost on closing, as Init
// reads the settings again. Saving comes before the close, whose refresh of the settings panel
// should find the new value.
void HeadPanel::OnClickedChooseBtn() {
    SettingData& settings = RecordOf(Player().SettingData);
    if (ChooseIndex == 1) settings.FrameIndex = FrameIndex;
    else settings.HeadIndex = AvaterIndex;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kChangedRow);
    OnClickedCloseBtn();
}

// The code and the manager are taken into locals first, so nothing after the close reads this
// panel's members. The settings panel is closed too, before the event panel opens.
void HeadPanel::OnClickedGetBtn() {
    const HeadFrameItemConfig* entry = Shown();
    const std::string code = entry ? entry->ActiveityId : "";
    CanvasMgr* mgr = canvasMgr();
    if (mgr)
        if (BasePanel* settings = mgr->GetPanel(SettingPanel::kName)) settings->OnClickedCloseBtn();
    OnClickedCloseBtn();
    if (mgr) mgr->ShowGoodsActivityPanel(code);
}

void HeadPanel::ClosePanel() const {
    CanvasMgr* mgr = canvasMgr();
    if (auto* settings = mgr ? dynamic_cast<SettingPanel*>(mgr->GetPanel(SettingPanel::kName)) : nullptr) settings->SetHead();
}

// Overrides the base close so that the choose, get and close buttons all refresh the settings
// panel on the way out.
void HeadPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
