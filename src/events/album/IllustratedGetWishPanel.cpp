/*
 * Presents the card a wish has given. Init takes the card's key, fills in the picture, stars and
 * names while the card is hidden, and lets the panel's opening animation lead into the card's own.
 * DataInit then picks the title by comparing that key with the wished one, so it has to follow
 * Init.
 */
#include "events/album/IllustratedGetWishPanel.h"

#include "events/album/IllustratedConfigs.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeasonRules.h"
#include "events/album/AlbumView.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedGetWishPanel";
constexpr engine::Vec2 kIconBox{390, 390};
constexpr float kItemScale = 0.55f;

}  // namespace

const PartTable<IllustratedGetWishPanel>& IllustratedGetWishPanel::Parts() {
    using P = IllustratedGetWishPanel;
    using engine::Text;
    // "bg/Btn" is bound twice, once as a node to hide and show and once for its click.
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<Text>("bg/Item/ItemDesc1Text", &P::ItemDesc1Text, PartKind::Text),
        ComponentPart<Text>("bg/Item/ItemDesc2Text", &P::ItemDesc2Text, PartKind::Text),
        NodePart("bg/Guang", &P::Guang),
        NodePart("bg/Btn", &P::Btn),
        NodePart("bg/Item", &P::Item),
        ComponentPart<engine::Image>("bg/Item/ItemIcon", &P::ItemIcon, PartKind::Image),
        PathPart<P>("bg/Item/Star"),
        ButtonPart<P>("bg/Btn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedGetWishPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(DescText, AlbumView::Text(*this, kDescRow));
    NodeLookup::Write(BtnText, AlbumView::Text(*this, kBtnRow));
    // The glow is created here, once per panel, and Init only hides it for the next showing.
    if (Guang) engine::Resources::Instantiate("prefab/IllustratedGuang", Guang);
}

void IllustratedGetWishPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the data is not a
    // std::string; Type is then empty.
    const auto* key = std::any_cast<std::string>(&data);
    Type = key ? *key : std::string();
    // The panel may be gone when the animation ends, so the callback goes through a handle and not
    // `this`.
    const engine::Handle<IllustratedGetWishPanel> held = handle<IllustratedGetWishPanel>();
    ShowAni([held] {
        if (IllustratedGetWishPanel* panel = held.get()) panel->ItemAnimation();
    });
    NodeLookup::Show(Btn, false);
    NodeLookup::Show(Guang, false);
    NodeLookup::Show(Item, false);
    ItemInit();
}

void IllustratedGetWishPanel::ItemInit() {
    const IllustratedItemChildConfigs* card = AlbumSeasonRules::Card(AlbumEvent::Configs(), Type);
    AlbumView::CardPicture(ItemIcon, Type, kIconBox);
    // A key that names no card shows one star and language row 0. Two stars stand at x -42 and 42.
    AlbumView::Stars(Item ? Item->Find("Star") : nullptr, card ? card->Star : 1, -110, 84);
    NodeLookup::Write(ItemDesc1Text, AlbumView::Text(*this, card ? card->LanguageId : 0));
    NodeLookup::Write(ItemDesc2Text, AlbumSeasonRules::CodeOf(AlbumEvent::Configs(), Type));
}

void IllustratedGetWishPanel::DataInit(const std::string& wished) {
    NodeLookup::Write(TitleText, AlbumView::Text(*this, wished == Type ? kWishedRow : kOtherRow));
}

// The close button shows once the card has arrived.
void IllustratedGetWishPanel::ItemAnimation() {
    if (!Item) return;
    Item->SetActive(true);
    // The card starts at zero size in the same step that shows it, so it never appears at full
    // scale before growing to 0.55 over half a second.
    Item->SetLocalScale({0, 0, 0});
    const engine::Handle<IllustratedGetWishPanel> held = handle<IllustratedGetWishPanel>();
    engine::Tweens::Scale(Item, kItemScale, 0.5f).OnComplete([held] {
        IllustratedGetWishPanel* panel = held.get();
        if (!panel) return;
        NodeLookup::Show(panel->Guang, true);
        NodeLookup::Show(panel->Btn, true);
    });
}

}  // namespace game
