/*
 * Draws one row of the world ranking, either from a server entry or, for the player's own row,
 * from the data held on the device. Init serves the list: it binds the parts, compares the entry's
 * userid with the saved login to pick SelfInit or OtherInit, then lets ShowPlace choose between
 * badge and number. SetWorldPanelItem serves the separate own row and takes the place from its
 * caller. Both ways of filling set background, name and number colours and texts afresh, because a
 * row can be reused for another entry.
 */
#include "hud/account/WorldRankItem.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Text.h"
#include "hud/account/AccountColours.h"

namespace game {
namespace {

constexpr engine::Color kOtherName = Rgb(143, 86, 72);
constexpr engine::Color kOtherNumber = Rgb(207, 147, 88);
constexpr engine::Color kSelfName = Rgb(87, 89, 127);
constexpr engine::Color kSelfNumber = Rgb(117, 134, 177);

std::string HeadSprite(int index) { return "icon/head_icon_" + std::to_string(index); }
std::string FrameSprite(int index) { return "icon/frame_icon_" + std::to_string(index); }

void SetColour(engine::Text* text, engine::Color colour) {
    if (text) text->SetColor(colour);
}

}  // namespace

const PartTable<WorldRankItem>& WorldRankItem::Parts() {
    static const PartTable<WorldRankItem> table("WorldRankItem", {
        ComponentPart<engine::Image>("Photo", &WorldRankItem::Photo, PartKind::Image),
        ComponentPart<engine::Image>("Head", &WorldRankItem::Head, PartKind::Image),
        ComponentPart<engine::Image>("Frame", &WorldRankItem::Frame, PartKind::Image),
        ComponentPart<engine::Text>("RankText", &WorldRankItem::RankText, PartKind::Text),
        ComponentPart<engine::Text>("ExpText", &WorldRankItem::ExpText, PartKind::Text),
        ComponentPart<engine::Text>("GoldText", &WorldRankItem::GoldText, PartKind::Text),
        ComponentPart<engine::Text>("LevelText", &WorldRankItem::LevelText, PartKind::Text),
        ComponentPart<engine::Text>("NameText", &WorldRankItem::NameText, PartKind::Text),
        PathPart<WorldRankItem>("Rank0"),
        PathPart<WorldRankItem>("Rank1"),
        PathPart<WorldRankItem>("Rank2"),
    });
    return table;
}

// Rows are copies of a template, so each binds on its first use.
void WorldRankItem::Bind() {
    // Init, SelfInit and OtherInit each call this, since SelfInit is also reached without Init;
    // the flag makes the repeats cost nothing.
    if (bound_) return;
    bound_ = true;
    Parts().Bind(*this, *node());
    // The badges sit in an array, so they are looked up by name here: "Rank0" lands in Rank[0],
    // which ShowPlace shows for place 1.
    for (int j = 0; j < kBadges; ++j) Rank[static_cast<size_t>(j)] = node()->Find("Rank" + std::to_string(j));
}

void WorldRankItem::Init(int index, const std::any& data) {
    SlideItem::Init(index, data);
    Bind();
    // The pointer form of any_cast gives null on another type instead of throwing; the row then
    // keeps its earlier texts and only its place changes.
    const auto* row = std::any_cast<WorldRankUser>(&data);
    if (row && row->userid == RecordOf(Player().UserLoginSave).userid) SelfInit();
    else if (row) OtherInit(*row, index);
    ShowPlace(index + 1);
}

void WorldRankItem::SelfInit() {
    Bind();
    Colour(kSelfName, kSelfNumber);
    PlayerData& player = Player();
    const SettingData& settings = RecordOf(player.SettingData);
    if (Photo) Photo->SetSprite(Bg[1]);
    Fill(settings.HeadIndex, settings.FrameIndex, std::to_string(player.Exp), std::to_string(player.Gold),
         std::to_string(player.Level), settings.Name);
}

void WorldRankItem::OtherInit(const WorldRankUser& row, int) {
    Bind();
    Colour(kOtherName, kOtherNumber);
    if (Photo) Photo->SetSprite(Bg[0]);
    // json_userid supplies the number of the head sprite here; the id that Init compares is
    // userid.
    Fill(row.json_userid, row.json_frame_id, row.experience, row.coin, row.stage, row.nickname);
}

void WorldRankItem::SetWorldPanelItem(int place) {
    // SelfInit comes first because it binds the nodes that ShowPlace switches.
    SelfInit();
    ShowPlace(place);
}

// LevelText is left out and keeps the colour it already has.
void WorldRankItem::Colour(engine::Color names, engine::Color numbers) const {
    SetColour(RankText, names);
    SetColour(NameText, names);
    SetColour(ExpText, numbers);
    SetColour(GoldText, numbers);
}

void WorldRankItem::ShowPlace(int place) const {
    // Place 2 shows Rank[1] alone and hides the number; place 4 hides the three badges and shows
    // 4; place 0 shows neither.
    for (int j = 0; j < kBadges; ++j) NodeLookup::Show(Rank[static_cast<size_t>(j)], j + 1 == place);
    NodeLookup::Write(RankText, place);
    NodeLookup::Show(RankText ? RankText->node() : nullptr, place > kBadges);
}

void WorldRankItem::Fill(int head, int frame, const std::string& exp, const std::string& gold, const std::string& level,
                         const std::string& name) const {
    NodeLookup::SetIcon(Head ? Head->node() : nullptr, HeadSprite(head));
    NodeLookup::SetIcon(Frame ? Frame->node() : nullptr, FrameSprite(frame));
    // Server texts come from other players: their tags show as typed.
    NodeLookup::Write(ExpText, "Exp:" + engine::RichText::Escape(exp));
    NodeLookup::Write(GoldText, engine::RichText::Escape(gold));
    NodeLookup::Write(LevelText, engine::RichText::Escape(level));
    NodeLookup::Write(NameText, engine::RichText::Escape(name));
}

}  // namespace game
