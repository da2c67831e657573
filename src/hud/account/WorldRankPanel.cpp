/*
 * Builds the world ranking panel and fills it. AwakeInit binds the nodes and adds the row and list
 * components, so it must run before DataInit, which otherwise finds Item and Content null.
 * DataInit then hands the place to the own row and the entries to the list. The list's updates are
 * switched on by a fill and off by the close button.
 */
#include "hud/account/WorldRankPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "hud/account/WorldRankItem.h"
#include "ui/CanvasMgr.h"
#include "ui/InfiniteSlidingView.h"

namespace game {
namespace {

constexpr int kTitleRow = 365;
constexpr const char* kListPath = "bg/RankList/Content";
constexpr const char* kRowPath = "bg/RankList/Content/Item";

}  // namespace

const PartTable<WorldRankPanel>& WorldRankPanel::Parts() {
    static const PartTable<WorldRankPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &WorldRankPanel::TitleText, PartKind::Text),
        PathPart<WorldRankPanel>("bg/Item"),
        PathPart<WorldRankPanel>("bg/RankList"),
        PathPart<WorldRankPanel>(kListPath),
        PathPart<WorldRankPanel>(kRowPath),
        ButtonPart<WorldRankPanel>("bg/CloseBtn", &WorldRankPanel::OnClickedCloseBtn),
    });
    return table;
}

// The list and the rows are set up in code: the asset holds only their nodes.
void WorldRankPanel::AwakeInit() {
    engine::Node& root = *node();
    Parts().Bind(*this, root);
    // This row stands outside the list; the one at kRowPath is the list's template.
    if (engine::Node* own = root.Find("bg/Item")) Item = own->AddComponent<WorldRankItem>();
    engine::Node* view = root.Find("bg/RankList");
    engine::Node* content = root.Find(kListPath);
    engine::Node* row = root.Find(kRowPath);
    // Without all three nodes Content stays null: ContentInit then logs and returns, while the own
    // row can still be drawn.
    if (view && content && row) {
        auto* scroll = view->GetComponent<engine::ScrollRect>();
        if (!scroll) scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        row->AddComponent<WorldRankItem>();
        Content = content->AddComponent<InfiniteSlidingView>();
        Content->Item = row->handle();
        Content->mItemInterval = 10;
    }
    if (const CanvasMgr* mgr = canvasMgr()) NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
}

void WorldRankPanel::Init(const std::any&) { ShowAni(); }

void WorldRankPanel::DataInit(std::vector<WorldRankUser> list, int place) {
    if (Item) Item->SetWorldPanelItem(place);
    ContentInit(std::move(list));
}

void WorldRankPanel::ContentInit(std::vector<WorldRankUser> list) {
    if (!Content) {
        engine::Log::Warning("WorldRankPanel: no list to fill");
        return;
    }
    // The size has to be read before the list is moved into DataInit. 400 entries give a count of
    // 150, 20 entries give 20.
    Content->SetCount(std::min(static_cast<int>(list.size()), kMaxRows));
    Content->DataInit(std::move(list));
    // Undoes any scroll offset left from an earlier fill.
    Content->node()->SetLocalPosition({0, 0, 0});
    Content->SetUpdate(true);
}

void WorldRankPanel::OnClickedCloseBtn() {
    BasePanel::OnClickedCloseBtn();
    // ContentInit is what switches the updates on again, so a reopened panel needs a new fill.
    if (Content) Content->SetUpdate(false);
}

}  // namespace game
