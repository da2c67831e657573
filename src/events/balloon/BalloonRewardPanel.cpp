/*
 * Shows the rewards of the level just cleared and sends them flying when the player closes the
 * panel. AwakeInit binds the nodes and writes the fixed texts, then Init picks the level's list
 * and draws it through ShowRows. The close handler walks the same List again, so row i under
 * Content must keep standing for List[i] while the panel is open. Nothing here changes the game's
 * record.
 */
#include "events/balloon/BalloonRewardPanel.h"

#include <algorithm>

#include "core/UtilTools.h"
#include "core/data/BalloonData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonEvent.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr engine::Vec2 kIconFit{120, 120};

}  // namespace

const PartTable<BalloonRewardPanel>& BalloonRewardPanel::Parts() {
    using P = BalloonRewardPanel;
    using engine::Text;
    // Built on the first call and shared by every panel of this class. Entries without a member
    // pointer fill no field; code that needs such a node finds it by path.
    static const PartTable<P> table(
        BalloonEvent::kRewardPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/CloseBtn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Content", &P::Content),
         NodePart("bg/Content/Item", &P::Item), PathPart<P>("bg/Content/Item/icon", PartKind::Image),
         PathPart<P>("bg/Content/Item/text", PartKind::Text), PathPart<P>("bg/gunag"),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void BalloonRewardPanel::AwakeInit() {
    // Must come first: the text writes below use the pointers this fills.
    Parts().Bind(*this, *node());
    if (engine::Node* light = node()->Find("bg/gunag"))
        if (engine::Node* made = engine::Resources::Instantiate("prefab/Guang", light)) {
            // Resets the copy's local transform, so it sits at its parent's origin, unscaled and
            // unturned, whatever the prefab had saved.
            made->SetLocalPosition({0, 0, 0});
            made->SetLocalScale({1, 1, 1});
            made->SetLocalEulerAngles({0, 0, 0});
        }
    NodeLookup::Write(TitleText, StoreUi::Text(*this, 10437));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, 778));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, 779));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, 53));
}

void BalloonRewardPanel::Init(const std::any&) {
    ShowAni();
    const BalloonConfigs& configs = BalloonEvent::Configs();
    List.clear();
    if (!configs.List.empty()) {
        // Finish has already moved Level on, so the cleared row is one back: Level 3 shows row 2.
        // The clamp keeps Level 0 on row 0 and a Level past the end on the last row.
        const int cleared = std::clamp(BalloonEvent::Data().Level - 1, 0, configs.Rows() - 1);
        List = configs.List[static_cast<size_t>(cleared)].Last;
    }
    ContentInit();
}

void BalloonRewardPanel::ShowRows(engine::Node* content, const engine::Node* item, const std::vector<CommodityItem>& list,
                                  engine::Vec2 fit) {
    const std::vector<engine::Node*> rows = TemplateRows::Match(content, item, static_cast<int>(list.size()));
    const UtilTools& tools = UtilTools::getInstance();
    // Stops at the shorter of rows and rewards, so neither index can run past its end.
    for (size_t i = 0; i < rows.size() && i < list.size(); ++i) {
        engine::Node* icon = rows[i]->Find("icon");
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        // The sprite goes in before the fit, so the size is worked out for the new icon and not
        // the one copied with the row.
        tools.SetSprite(image, list[i]);
        UtilTools::SetAdaptIconSize(image, fit);
        engine::Node* text = rows[i]->Find("text");
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, list[i], "");
    }
}

void BalloonRewardPanel::ContentInit() { ShowRows(Content, Item, List, kIconFit); }

// The prize was paid with the hit; this only shows it flying.
void BalloonRewardPanel::OnClickedCloseBtn() {
    const CanvasMgr* mgr = canvasMgr();
    const UtilTools& tools = UtilTools::getInstance();
    // Start positions are read from the rows, so this runs before the base class closes the panel.
    // Without a canvas manager or Content the flight is skipped and the panel still closes.
    for (int i = 0; mgr && Content && i < static_cast<int>(List.size()) && i < Content->childCount(); ++i)
        tools.GetRewardAnimation(mgr->PrefabSpacePosition(Content->GetChild(i)), List[static_cast<size_t>(i)], i);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
