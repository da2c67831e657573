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

namespace game {
namespace {

constexpr engine::Vec2 kIconFit{120, 120};

}  // namespace

const PartTable<BalloonRewardPanel>& BalloonRewardPanel::Parts() {
    using P = BalloonRewardPanel;
    using engine::Text;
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
    Parts().Bind(*this, *node());
    if (engine::Node* light = node()->Find("bg/gunag"))
        if (engine::Node* made = engine::Resources::Instantiate("prefab/Guang", light)) {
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
        const int cleared = std::clamp(BalloonEvent::Data().Level - 1, 0, configs.Rows() - 1);
        List = configs.List[static_cast<size_t>(cleared)].Last;
    }
    ContentInit();
}

void BalloonRewardPanel::ContentInit() {
    if (!Content || !Item) return;
    while (Content->childCount() < static_cast<int>(List.size())) engine::Node::Instantiate(*Item, Content);
    const UtilTools& tools = UtilTools::getInstance();
    for (int i = 0; i < Content->childCount(); ++i) {
        engine::Node* child = Content->GetChild(i);
        const bool used = i < static_cast<int>(List.size());
        child->SetActive(used);
        if (!used) continue;
        const CommodityItem& info = List[static_cast<size_t>(i)];
        auto* icon = child->Find("icon") ? child->Find("icon")->GetComponent<engine::Image>() : nullptr;
        tools.SetSprite(icon, info);
        UtilTools::SetAdaptIconSize(icon, kIconFit);
        UtilTools::SetText(child->Find("text") ? child->Find("text")->GetComponent<engine::Text>() : nullptr, info, "");
    }
}

// The prize was paid with the hit; this only shows it flying.
void BalloonRewardPanel::OnClickedCloseBtn() {
    const CanvasMgr* mgr = canvasMgr();
    const UtilTools& tools = UtilTools::getInstance();
    for (int i = 0; mgr && Content && i < static_cast<int>(List.size()) && i < Content->childCount(); ++i)
        tools.GetRewardAnimation(mgr->PrefabSpacePosition(Content->GetChild(i)), List[static_cast<size_t>(i)], i);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
