/*
 * Shows the race's end reward and pays it. AwakeInit binds the nodes and adds the scene and the
 * light, Init runs the entrance, and DataInit pays, then fills the item row, the trophy and the
 * text from the final rank and points. DataInit reads what AwakeInit bound, so it must come after
 * it. The node pointers may be null, and each use checks for that, so a missing part drops out of
 * the view without stopping the payment.
 */
#include "events/peak/PeakRewardPanel.h"

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventSkeleton.h"
#include "events/peak/PeakEvent.h"
#include "events/peak/PeakRules.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kIconFit{128, 128};
constexpr float kIconScale = 1.2f;
constexpr float kTitleDelay = 0.7f;
constexpr float kTitleFade = 0.3f;

// Switches the node back on because the branch for lower ranks hides it. The native size is set
// after the sprite, since it is taken from the new picture.
void Picture(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->node()->SetActive(true);
    image->SetSprite(sprite);
    image->SetNativeSize();
}

}  // namespace

const PartTable<PeakRewardPanel>& PeakRewardPanel::Parts() {
    using P = PeakRewardPanel;
    using engine::Image;
    using engine::Text;
    // Built on the first call and shared by every instance, as it holds member pointers and not
    // nodes. The PathPart entries fill no field; the code finds those nodes by path.
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         NodePart("bg/Content", &P::Content), NodePart("bg/Item", &P::Item), ComponentPart<Image>("bg/Trophy", &P::Trophy, PartKind::Image),
         ComponentPart<Image>("bg/Decoration1", &P::Decoration1, PartKind::Image),
         ComponentPart<Image>("bg/Decoration2", &P::Decoration2, PartKind::Image), NodePart("bg/Aperture", &P::Aperture),
         NodePart("bg/Light", &P::LightParent), PathPart<P>("bg/Scene", PartKind::Node), PathPart<P>("bg/Item/icon", PartKind::Image), PathPart<P>("bg/Item/text", PartKind::Text),
         ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PeakRewardPanel::AwakeInit() {
    // Binding comes first: TitleText and LightParent are read just below.
    Parts().Bind(*this, *node());
    Scene = EventSkeleton::On(node()->Find("bg/Scene"), kScene, kName);
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
    if (engine::Node* light = LightParent ? engine::Resources::Instantiate(kLight, LightParent) : nullptr) {
        light->SetLocalPosition({0, 0, 0});
        light->SetLocalScale({1, 1, 1});
    }
}

// The scene comes in unseen and shows once the panel stands; the title fades in after it.
void PeakRewardPanel::Init(const std::any&) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    // The callback may run after the panel is gone, so it holds a handle and not this. The mask is
    // lifted through the CanvasMgr singleton either way, so input does not stay blocked.
    const engine::Handle<PeakRewardPanel> held = handle<PeakRewardPanel>();
    ShowAni([held] {
        if (CanvasMgr* m = CanvasMgr::getInstance()) m->HideTopMask();
        if (PeakRewardPanel* panel = held.get(); panel && panel->Scene) panel->Scene->SetColor(engine::Color::White());
    });
    if (Scene) {
        Scene->SetColor({1, 1, 1, 0});
        if (Scene->HasAnimation("stand")) Scene->SetAnimation(0, "stand", false);
    }
    if (TitleText) {
        // Ends a fade left from an earlier opening, which would otherwise run against this one.
        // The title is fully visible after 0.7 + 0.3 = 1 second.
        engine::Tweens::Kill(TitleText);
        TitleText->SetColor({1, 1, 1, 0});
        engine::Tweens::Fade(TitleText, 1.0f, kTitleFade).SetDelay(kTitleDelay).SetTarget(TitleText);
    }
}

// Paid (and the end cleared, saved) before anything shows; an empty reward closes at once.
void PeakRewardPanel::DataInit(int rank, int count) {
    const std::vector<CommodityItem> list = PeakEvent::PayReward(rank, count);
    if (list.empty()) return OnClickedCloseBtn();
    if (Content && Item) {
        // Entries are added but not removed: with three from before and two rewards, none is made
        // and the loop below hides the third. The break matters, as a failed copy leaves the count
        // unchanged and the loop would not end.
        while (static_cast<int>(Content->childCount()) < static_cast<int>(list.size())) {
            engine::Node* made = engine::Node::Instantiate(*Item, Content);
            if (!made) break;
            made->SetLocalScale({1, 1, 1});
        }
        const UtilTools& tools = UtilTools::getInstance();
        for (size_t i = 0; i < static_cast<size_t>(Content->childCount()); ++i) {
            engine::Node* entry = Content->children()[i].get();
            entry->SetActive(i < list.size());
            if (i >= list.size()) continue;
            engine::Node* iconNode = entry->Find("icon");
            auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
            tools.SetSprite(icon, list[i]);
            UtilTools::SetAdaptIconSize(icon, kIconFit);
            if (iconNode) iconNode->SetLocalScale(iconNode->localScale() * kIconScale);
            engine::Node* text = entry->Find("text");
            UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, list[i], "");
        }
    }
    const bool podium = rank >= 1 && rank <= PeakRules::kPodium;
    NodeLookup::Show(Aperture, podium);
    NodeLookup::Show(LightParent, podium);
    if (podium) {
        // Rank 2 gives "icon/peak_2_0" for the trophy and "icon/peak_2_1" for both decorations.
        const std::string base = "icon/peak_" + std::to_string(rank);
        Picture(Trophy, base + "_0");
        Picture(Decoration1, base + "_1");
        Picture(Decoration2, base + "_1");
    } else {
        for (engine::Image* image : {Trophy, Decoration1, Decoration2})
            if (image) image->node()->SetActive(false);
    }
    std::string desc = PanelParts::Text(canvasMgr(), kDescRow);
    // Replaces the first mark in the text, 3 being its length; a text without the mark is shown as
    // it is.
    if (const auto at = desc.find("|A|"); at != std::string::npos) desc.replace(at, 3, std::to_string(rank));
    NodeLookup::Write(DescText, desc);
}

void PeakRewardPanel::OnClickedCloseBtn() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    // DataInit can close the panel before the entrance has ended, while the scene is still
    // transparent, so its colour is restored here too.
    if (Scene) Scene->SetColor(engine::Color::White());
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(kName);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
