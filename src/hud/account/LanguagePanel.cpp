/*
 * Builds the language list a step at a time, marks the current language and stores a new one on
 * confirmation. A routine started by Init copies the template until there is an entry per
 * language, then selects the saved one. Clicks only move the selection; OnClickedBtn writes it to
 * the player's data, saves and restarts. An entry's position in the list doubles as its
 * LanguageType value, so ConfigMgr::LanguageList must keep the order of that enum.
 */
#include "hud/account/LanguagePanel.h"

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/account/AccountColours.h"
#include "hud/account/PlayerStateSwap.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 95;
constexpr int kBtnRow = 12;
constexpr float kCreateStep = 0.05f;
constexpr engine::Vec3 kMarkerOffset{105, -20, 0};

}  // namespace

const PartTable<LanguagePanel>& LanguagePanel::Parts() {
    static const PartTable<LanguagePanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &LanguagePanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Btn/text", &LanguagePanel::BtnText, PartKind::Text),
        NodePart("bg/Content", &LanguagePanel::Content),
        NodePart("bg/Content/Item", &LanguagePanel::Item),
        PathPart<LanguagePanel>("bg/Content/Item/text", PartKind::Text),
        NodePart("bg/Choose", &LanguagePanel::Choose),
        ButtonPart("bg/Btn", &LanguagePanel::OnClickedBtn),
        ButtonPart<LanguagePanel>("bg/CloseBtn", &LanguagePanel::OnClickedCloseBtn),
    });
    return table;
}

void LanguagePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Show(Choose, false);
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
    }
    // The template already sits inside Content and serves as the first entry, so it is set up as
    // index 0 and the routine adds only the rest.
    if (Item) ItemInit(*Item, 0);
}

engine::Vec3 LanguagePanel::EntryPosition(int index) {
    return {index % 2 == 0 ? -148.0f : 148.0f, 330.0f - 120.0f * static_cast<float>(index / 2), 0};
}

void LanguagePanel::ItemInit(engine::Node& entry, int index) {
    entry.SetLocalPosition(EntryPosition(index));
    const auto& names = ConfigMgr::LanguageList;
    if (index >= 0 && static_cast<size_t>(index) < names.size())
        NodeLookup::WriteText(entry.Find("text"), names[static_cast<size_t>(index)]);
    ExtendTools::AddListener(&entry, [this, index] { OnClickedItemBtn(index); });
}

void LanguagePanel::Init(const std::any&) {
    ShowAni();
    // A routine still running from an earlier opening is stopped first; two at once would both add
    // entries.
    StopRoutine(creating_);
    creating_ = StartRoutine(CreateItem());
}

// Progress is measured by the children of Content, so a stopped build resumes where it was and a
// full list skips straight to the selection. Eleven languages need ten copies, about half a second
// at 0.05 s each.
engine::Routine LanguagePanel::CreateItem() {
    const int total = static_cast<int>(ConfigMgr::LanguageList.size());
    while (Content && Item && Content->childCount() < total) {
        co_await engine::Seconds{kCreateStep};
        engine::Node* entry = engine::Node::Instantiate(*Item, Content);
        entry->SetLocalScale({1, 1, 1});
        // The new copy is the last child, so its index is the count less one.
        ItemInit(*entry, Content->childCount() - 1);
    }
    SetChooseIndex(static_cast<int>(Player().LanguageType));
}

engine::Node* LanguagePanel::Entry(int index) const {
    return Content && index >= 0 && index < Content->childCount() ? Content->GetChild(index) : nullptr;
}

// The old entry loses its highlight before Index changes, since Index is the sole record of which
// one had it. Index is kept even if no entry matches.
void LanguagePanel::SetChooseIndex(int index) {
    if (Index >= 0) SetIconOutline(Entry(Index), false);
    Index = index;
    engine::Node* entry = Entry(index);
    if (!entry) {
        engine::Log::Warning("LanguagePanel: no entry for language ", index);
        return;
    }
    if (Choose) {
        Choose->SetActive(true);
        // The marker lies outside Content, so it does not count as an entry, and it is placed by
        // offset: entry 0 at (-148, 330) puts it at (-43, 310).
        Choose->SetLocalPosition(entry->localPosition() + kMarkerOffset);
    }
    SetIconOutline(entry, true);
}

void LanguagePanel::SetIconOutline(engine::Node* entry, bool selected) const {
    if (!entry) return;
    if (auto* image = entry->GetComponent<engine::Image>()) image->SetSprite(SpriteList[selected ? 1 : 0]);
    engine::Node* label = entry->Find("text");
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetOutlineColor(selected ? Rgb(39, 112, 165) : Rgb(46, 141, 33));
}

void LanguagePanel::OnClickedItemBtn(int index) { SetChooseIndex(index); }

// Before the list is complete nothing is chosen yet, so the language stays as it is.
void LanguagePanel::OnClickedBtn() {
    if (Index < 0) return;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    // The language is set and saved before the restart, so that the restarted game can read it.
    Player().LanguageType = static_cast<LanguageType>(Index);
    PlayerDataManager::Save();
    PlayerStateSwap::Restart();
}

}  // namespace game
