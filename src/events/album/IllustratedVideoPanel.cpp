/*
 * Offers two separate deals, one paid by a video and one by diamonds, each with a live button and
 * a grey twin. BtnInit picks between the twins from the counters in the album data, and runs at
 * each opening and again after a deal succeeds. The video reports back through a callback, whereas
 * the diamond purchase answers at once.
 */
#include "events/album/IllustratedVideoPanel.h"

#include <string>

#include "core/data/IllustratedData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumSeasonRules.h"
#include "events/album/AlbumView.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {
constexpr const char* kOwner = "IllustratedVideoPanel";
}  // namespace

const PartTable<IllustratedVideoPanel>& IllustratedVideoPanel::Parts() {
    using P = IllustratedVideoPanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/VideoBtn/Btn1Text", &P::Btn1Text, PartKind::Text),
        ComponentPart<Text>("bg/GrayVideo/GrayVideoText", &P::GrayVideoText, PartKind::Text),
        NodePart("bg/VideoBtn", &P::VideoBtn),
        NodePart("bg/DiamondBtn", &P::DiamondBtn),
        NodePart("bg/GrayVideo", &P::GrayVideo),
        NodePart("bg/GrayDiamond", &P::GrayDiamond),
        NodePart("bg/Icon1", &P::Icon1),
        NodePart("bg/Icon2", &P::Icon2),
        ComponentPart<Text>("bg/DiamondBtn/Text", &P::DiamondPriceText, PartKind::Text),
        ComponentPart<Text>("bg/GrayDiamond/Text", &P::GrayDiamondPriceText, PartKind::Text),
        ButtonPart<P>("bg/VideoBtn", &P::OnClickedVideoBtn),
        ButtonPart<P>("bg/DiamondBtn", &P::OnClickedDiamondBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedVideoPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
    NodeLookup::Write(Btn1Text, AlbumView::Text(*this, kVideoRow));
    NodeLookup::Write(GrayVideoText, AlbumView::Text(*this, kVideoRow));
    // One string serves both twins, so the price does not change when the button turns grey.
    const std::string price = std::to_string(AlbumSeasonRules::kDiamondOffer);
    NodeLookup::Write(DiamondPriceText, price);
    NodeLookup::Write(GrayDiamondPriceText, price);
}

void IllustratedVideoPanel::Init(const std::any&) {
    ShowAni();
    BtnInit();
}

void IllustratedVideoPanel::BtnInit() {
    const IllustratedData& album = AlbumEvent::Data();
    // The tests in each pair are opposites, so just one twin shows: a counter of 0 gives the live
    // button, 1 or more the grey one.
    NodeLookup::Show(VideoBtn, album.Video < 1);
    NodeLookup::Show(GrayVideo, album.Video > 0);
    NodeLookup::Show(DiamondBtn, album.Diamond < 1);
    NodeLookup::Show(GrayDiamond, album.Diamond > 0);
}

void IllustratedVideoPanel::OnClickedVideoBtn() {
    const CanvasMgr* mgr = canvasMgr();
    // The video can outlast the panel, so the callback goes through a handle and redraws the
    // buttons only if the panel still exists.
    const engine::Handle<IllustratedVideoPanel> held = handle<IllustratedVideoPanel>();
    // Without a canvas manager or an icon the start position falls back to zero and the video is
    // still requested.
    AlbumSeason::WatchVideo(mgr && Icon1 ? mgr->PrefabSpacePosition(Icon1) : engine::Vec3{}, [held] {
        if (IllustratedVideoPanel* panel = held.get()) panel->BtnInit();
    });
}

void IllustratedVideoPanel::OnClickedDiamondBtn() {
    CanvasMgr* mgr = canvasMgr();
    // The buttons are redrawn only when the purchase went through; after a refusal the counters
    // shown still hold.
    if (AlbumSeason::BuyWithDiamonds(mgr && Icon2 ? mgr->PrefabSpacePosition(Icon2) : engine::Vec3{}, mgr)) BtnInit();
}

}  // namespace game
