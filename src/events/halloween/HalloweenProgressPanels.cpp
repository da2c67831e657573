#include "events/halloween/HalloweenProgressPanels.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "core/ExtendTools.h"
#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using P = HalloweenSmallPanel;
constexpr const char* kClock = "<sprite=0> ";
constexpr int kDescRows[] = {762, 0, 764, 8, 765, 766, 767, 768};  // the second is the row's own
constexpr float kPhotoGap = 25;
constexpr float kDescWidth = 600;
constexpr float kBarHeight = 40;
constexpr float kLineWidth = 28;
constexpr float kLineX = -215;
constexpr float kContentWidth = 624;

int Now() { return static_cast<int>(NetworkMgr::GetTime()); }

bool Paused() {
    const GameMgr* director = GameMgr::getInstance();
    return director && !director->IsUpdateWholeTime;
}

// A part of a derived panel, bound through the shared table.
template <class D, class C>
Part<P> Own(const char* path, C* D::*member, PartKind kind) {
    return {path, kind, [member](P& o, engine::Node* n) {
                D& d = static_cast<D&>(o);
                if constexpr (std::is_same_v<C, engine::Node>) d.*member = n;
                else d.*member = n ? n->template GetComponent<C>() : nullptr;
                return d.*member != nullptr;
            }};
}

template <class D>
Part<P> HeaderPart(const char* path, engine::Text* HalloweenProgressHeader::*member) {
    return {path, PartKind::Text, [member](P& o, engine::Node* n) {
                HalloweenProgressHeader& h = static_cast<D&>(o).Header;
                h.*member = n ? n->GetComponent<engine::Text>() : nullptr;
                return h.*member != nullptr;
            }};
}

template <class D>
std::vector<Part<P>> HeaderParts() {
    return {HeaderPart<D>("bg/ProgressText", &HalloweenProgressHeader::ProgressText),
            HeaderPart<D>("bg/RewardText", &HalloweenProgressHeader::RewardText),
            {"bg/RewardIcon", PartKind::Image, [](P& o, engine::Node* n) {
                 auto& h = static_cast<D&>(o).Header;
                 h.RewardIcon = n ? n->GetComponent<engine::Image>() : nullptr;
                 return h.RewardIcon != nullptr;
             }},
            {"bg/ProgressBg/ProgressTop", PartKind::Node, [](P& o, engine::Node* n) {
                 static_cast<D&>(o).Header.ProgressTop = n;
                 return n != nullptr;
             }}};
}

std::vector<Part<P>> Join(std::vector<Part<P>> a, std::vector<Part<P>> b) {
    for (Part<P>& part : b) a.push_back(std::move(part));
    return a;
}

// Both track panels count down to the window's end and close when it is over.
void WindowCountdown(P& panel, const HalloweenRow& row, engine::Text* text) {
    if (Paused()) return;
    const int left = row.Data().ProgressTime - Now();
    if (left < 1) return panel.OnClickedCloseBtn();
    NodeLookup::Write(text, kClock + UtilTools::TimeCountDown(left));
}

const BaileyActivityConfigs& Track(const HalloweenRow& row) { return HalloweenSideConfigs::Of(row).Progress; }

}  // namespace

void HalloweenProgressHeader::Show(const HalloweenProgress::Header& header, float width, float fit, float height,
                                   float completeHeight) const {
    NodeLookup::Write(ProgressText, std::to_string(header.diff) + "/" + std::to_string(header.need));
    if (ProgressTop) ProgressTop->SetSizeDelta({std::min(width, header.fraction * width), header.complete ? completeHeight : height});
    if (!header.reward) return;
    UtilTools::getInstance().SetSprite(RewardIcon, *header.reward);
    UtilTools::SetAdaptIconSize(RewardIcon, {fit, fit});
    UtilTools::SetText(RewardText, *header.reward, "");
}

// --- information

const P::Table& HalloweenProgressInfoPanel::Parts() {
    using D = HalloweenProgressInfoPanel;
    static const Table table = MakeTable("HalloweenProgressInfoPanel", Join(HeaderParts<D>(), {
        ComponentPart("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart("bg/Desc1Text", &P::Desc1Text, PartKind::Text), ComponentPart("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
        ComponentPart("bg/Desc3Text", &P::Desc3Text, PartKind::Text), ComponentPart("bg/Desc4Text", &P::Desc4Text, PartKind::Text),
        ComponentPart("bg/Desc5Text", &P::Desc5Text, PartKind::Text), ComponentPart("bg/Desc6Text", &P::Desc6Text, PartKind::Text),
        Own("bg/Desc7Text", &D::Desc7Text, PartKind::Text), Own("bg/Desc8Text", &D::Desc8Text, PartKind::Text)}));
    return table;
}

void HalloweenProgressInfoPanel::SetLanguageInit() {
    ownEntry_ = row_->ProgressInfoPanel();
    NodeLookup::Write(TitleText, Text(row_->progressTitleRow));
    engine::Text* descs[] = {Desc1Text, Desc2Text, Desc3Text, Desc4Text, Desc5Text, Desc6Text, Desc7Text, Desc8Text};
    for (size_t k = 0; k < std::size(descs); ++k) NodeLookup::Write(descs[k], Text(k == 1 ? row_->progressDescRow : kDescRows[k]));
    NodeLookup::Write(BtnText, Text(row_->progressTitleRow));
    // Only Halloween's layout has the picture.
    Photo = row_->progressPhoto ? NodeLookup::NodeAt(*node(), "bg/Photo", row_->ProgressInfoPanel()) : nullptr;
    if (!Photo || !Desc1Text) return;
    const float w = std::min(kDescWidth, Desc1Text->preferredWidth());
    Photo->SetLocalPosition({w * 0.5f + kPhotoGap, Photo->localPosition().y, 0});
}

void HalloweenProgressInfoPanel::Init(const std::any& data) {
    HalloweenSmallPanel::Init(data);
    Header.Show(HalloweenProgress::HeaderOf(Track(*row_).List, row_->Data().ProgressCount), kBarWidth, kFit, kBarHeight, kBarHeight);
}

void HalloweenProgressInfoPanel::UpdateCall() { WindowCountdown(*this, *row_, TimeText); }

void HalloweenProgressInfoPanel::OnClickedBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel(row_->ProgressPanel());
}

// --- the list

const P::Table& HalloweenProgressPanel::Parts() {
    using D = HalloweenProgressPanel;
    static const Table table = MakeTable("HalloweenProgressPanel", Join(HeaderParts<D>(), {
        ComponentPart("bg/TimeText", &P::TimeText, PartKind::Text),
        Own("bg/View/Content", &D::Content, PartKind::Node), Own("bg/View/Content/Items", &D::Items, PartKind::Node),
        Own("bg/View/Content/Bottom", &D::Bottom, PartKind::Node), Own("bg/View/Content/Bottom/Top", &D::Top, PartKind::Node),
        Own("bg/View/Content/Items/Item", &D::Item, PartKind::Node)}));
    return table;
}

void HalloweenProgressPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, Text(row_->progressTitleRow));
    NodeLookup::Write(BtnText, Text(232));
}

void HalloweenProgressPanel::AwakeInit() {
    HalloweenSmallPanel::AwakeInit();
    const int n = static_cast<int>(Track(*row_).List.size());
    if (!Content || !Items || !Bottom || !Item || n < 1) return;
    const float height = kRowStep * static_cast<float>(n) + 10;
    Content->SetSizeDelta({kContentWidth, height});
    Items->SetSizeDelta({kContentWidth, height});
    Items->SetLocalPosition({0, 0, 0});
    Bottom->SetSizeDelta({56, kRowStep * static_cast<float>(n) - 210});
    Bottom->SetLocalPosition({kLineX, 10, 0});
    Item->SetLocalPosition({0, height / 2 - 105, 0});
    for (int k = 1; k < n; ++k) {
        engine::Node* row = engine::Node::Instantiate(*Item, Items);
        row->SetLocalPosition({0, height / 2 - 105 - kRowStep * static_cast<float>(k), 0});
        row->SetLocalScale({1, 1, 1});
        row->SetLocalEulerAngles({0, 0, 0});
    }
}

void HalloweenProgressPanel::Init(const std::any&) {
    const engine::Handle<HalloweenProgressPanel> self = handle<HalloweenProgressPanel>();
    ShowAni([self] {
        if (HalloweenProgressPanel* panel = self.get()) panel->SetContentPosition();
    });
    HeaderInit();
    ItemInit();
    UpdateCall();
    StartCountDown();
}

void HalloweenProgressPanel::HeaderInit() {
    const HalloweenProgress::Header header = HalloweenProgress::HeaderOf(Track(*row_).List, row_->Data().ProgressCount);
    Header.Show(header, HalloweenProgressInfoPanel::kBarWidth, HalloweenProgressInfoPanel::kFit, kBarHeight, kBarHeight);
    Level = header.level;
    if (!Top || !Bottom) return;
    const float whole = Bottom->sizeDelta().y;
    const float filled = header.complete ? whole : std::min(whole, std::max(0.0f, header.fraction * kRowStep + static_cast<float>(Level) * kRowStep));
    Top->SetSizeDelta({kLineWidth, filled});
}

void HalloweenProgressPanel::ItemInit() {
    if (!Items) return;
    const auto& rows = Track(*row_).List;
    const std::vector<int>& paid = row_->Data().ProgressList;
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < Items->childCount() && k < static_cast<int>(rows.size()); ++k) {
        engine::Node* row = Items->GetChild(k);
        const bool done = std::find(paid.begin(), paid.end(), k) != paid.end();
        auto* icon = ExtendTools::GetChildByPath<engine::Image>(row, "icon");
        if (!rows[static_cast<size_t>(k)].Items.empty()) {
            const CommodityItem& reward = rows[static_cast<size_t>(k)].Items.front();
            tools.SetSprite(icon, reward);
            UtilTools::SetAdaptIconSize(icon, {HalloweenProgressInfoPanel::kFit, HalloweenProgressInfoPanel::kFit});
            UtilTools::SetText(ExtendTools::GetChildByPath<engine::Text>(row, "count"), reward, "");
        }
        NodeLookup::SetIcon(row->Find("photo"), std::string("icon/castle_update_") + (k > Level ? "2" : "1"));
        for (const char* faded : {"bg", "icon"})
            if (auto* image = ExtendTools::GetChildByPath<engine::Image>(row, faded)) {
                engine::Color c = image->color();
                c.a = done ? 0.5f : 1;
                image->SetColor(c);
            }
        if (auto* level = ExtendTools::GetChildByPath<engine::Text>(row, "level")) level->SetText(std::to_string(k + 1));
        NodeLookup::Show(row->Find("complete"), done);
    }
}

void HalloweenProgressPanel::SetContentPosition() {
    if (!Content || Content->childCount() == 0) return;
    const engine::Node* at = Content->GetChild(std::max(0, Level) < Content->childCount() ? std::max(0, Level) : 0);
    const float height = Content->sizeDelta().y;
    const float bound = std::max(0.0f, (height - kViewHeight) / 2);
    const float y = std::clamp(-height / 2 - at->localPosition().y, -bound, bound);
    Content->SetLocalPosition({0, y, 0});
}

void HalloweenProgressPanel::UpdateCall() { WindowCountdown(*this, *row_, TimeText); }

// --- the end

const P::Table& HalloweenProgressEndPanel::Parts() {
    static const Table table = MakeTable("HalloweenProgressEndPanel", {
        ComponentPart("bg/Desc1Text", &P::Desc1Text, PartKind::Text), ComponentPart("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
        ComponentPart("bg/Desc3Text", &P::Desc3Text, PartKind::Text)});
    return table;
}

void HalloweenProgressEndPanel::SetLanguageInit() {
    ownEntry_ = row_->ProgressEndPanel();
    NodeLookup::Write(TitleText, Text(row_->progressTitleRow));
    NodeLookup::Write(Desc1Text, Text(299));
    NodeLookup::Write(Desc2Text, Text(299));
    NodeLookup::Write(BtnText, Text(232));
}

void HalloweenProgressEndPanel::Init(const std::any& data) {
    ShowAni();
    const bool* success = std::any_cast<bool>(&data);
    NodeLookup::Write(Desc3Text, Text(success && *success ? kSuccessRow : kFailRow));
}

}  // namespace game
