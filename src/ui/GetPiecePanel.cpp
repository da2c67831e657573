/*
 * Fills and animates the panel that lists received goods. AwakeInit binds the parts first, because
 * the light and the description text need them; Init then chooses the description, starts the
 * opening and title animations and fits the rows under Content to the reward list. Rows are kept
 * and reused, so a later Init with fewer rewards hides the extras. Init raises the top mask and
 * the end of ShowAni takes it down. Closing runs HideAni, whose callback deactivates the node and
 * calls DisableInit.
 */
#include "ui/GetPiecePanel.h"

#include <algorithm>
#include <string>

#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/TextPalette.h"

namespace game {
namespace {

constexpr float kOpenDelay = 0.1f;
constexpr float kOpenSeconds = 0.4f;
constexpr float kTitleDelay = 0.7f;
constexpr float kTitleSeconds = 0.3f;
constexpr float kIconScale = 1.2f;
const engine::Vec2 kIconBox{128, 128};
constexpr const char* kFigurePath = "bg/Figure";

// The figure's skeleton ships as data beside the panel; without it the figure stands still.
void LoadFigure(engine::SkeletonAnimation& figure) {
    if (figure.data()) return;
    const auto text = engine::Resources::LoadText(GetPiecePanel::kFigureData);
    if (!text) return engine::Log::Warning("GetPiecePanel: no figure data ", GetPiecePanel::kFigureData);
    figure.SetSkeletonData(engine::SkeletonData::Parse(*text, GetPiecePanel::kFigureData));
}

}  // namespace

const PartTable<GetPiecePanel>& GetPiecePanel::Parts() {
    static const PartTable<GetPiecePanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &GetPiecePanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &GetPiecePanel::DescText, PartKind::Text),
        NodePart("bg/Content", &GetPiecePanel::Content),
        NodePart("bg/Item", &GetPiecePanel::Item),
        NodePart("bg/EffectAnchor", &GetPiecePanel::EffectAnchor),
        ButtonPart<GetPiecePanel>("bg/CloseBtn", &GetPiecePanel::OnClickedCloseBtn),
        PathPart<GetPiecePanel>(kFigurePath),
    });
    return table;
}

void GetPiecePanel::BindFields() {
    engine::Node& root = *node();
    // The skeleton component is added when the node lacks one, so the figure is bound by hand; the
    // parts table lists its path without a member.
    if (engine::Node* figure = root.Find(kFigurePath)) {
        Figure = figure->GetComponent<engine::SkeletonAnimation>();
        if (!Figure) Figure = figure->AddComponent<engine::SkeletonAnimation>();
        LoadFigure(*Figure);
    }
    Parts().Bind(*this, root);
}

void GetPiecePanel::AwakeInit() {
    BindFields();
    Guang();
    SetLanguageInit();
}

void GetPiecePanel::Guang() {
    if (!EffectAnchor) return;
    engine::Node* light = engine::Resources::Instantiate(kLight, EffectAnchor);
    if (!light) return engine::Log::Warning("GetPiecePanel: no light effect ", kLight);
    light->SetLocalPosition({0, 0, 0});
    light->SetLocalScale({1, 1, 1});
    light->SetLocalEulerAngles({0, 0, 0});
}

void GetPiecePanel::SetLanguageInit() {
    // A first text only: Init overwrites it with the row DescRow picks.
    if (DescText && canvasMgr()) DescText->SetText(canvasMgr()->LanguageText(kDescRow));
}

// Two pieces give row 88, a piece with a non-piece 10905, and non-pieces alone 10904. The any_of
// test has to come first: all_of is true for an empty list, which would otherwise get 88 instead
// of 10904.
int GetPiecePanel::DescRow(const std::vector<CommodityItem>& items) {
    const auto piece = [](const CommodityItem& item) { return item.Type == CommodityType::Piece; };
    const bool anyPiece = std::any_of(items.begin(), items.end(), piece);
    if (!anyPiece) return kAddedRow;
    return std::all_of(items.begin(), items.end(), piece) ? kDescRow : kSplitRow;
}

void GetPiecePanel::SetTitleText(int languageId) {
    if (TitleText && canvasMgr()) TitleText->SetText(canvasMgr()->LanguageText(languageId));
}

void GetPiecePanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The panel
    // then opens as for an empty list, with description row 10904 and no reward rows.
    const auto* list = std::any_cast<std::vector<CommodityItem>>(&data);
    if (!list) engine::Log::Warning("GetPiecePanel: Init without a reward list; no rows shown");
    const std::vector<CommodityItem> none;
    const std::vector<CommodityItem>& items = list ? *list : none;
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->ShowTopMask();
        if (DescText) DescText->SetText(mgr->LanguageText(DescRow(items)));
    }
    ShowAni();
    if (Figure && Figure->HasAnimation("stand")) Figure->SetAnimation(0, "stand", false);
    FadeInTitle();
    MatchRows(static_cast<int>(items.size()));
    if (!Content) return;
    // MatchRows can leave fewer rows than rewards when Item is missing, so the smaller count
    // bounds the loop.
    const int rows = std::min(static_cast<int>(items.size()), Content->childCount());
    for (int i = 0; i < rows; ++i) {
        engine::Node* row = Content->children()[static_cast<size_t>(i)].get();
        row->SetActive(true);
        FillRow(*row, items[static_cast<size_t>(i)]);
    }
}

void GetPiecePanel::FadeInTitle() {
    if (!TitleText) return;
    // A fade left from an earlier opening would fight the new one over the colour.
    engine::Tweens::Kill(TitleText);
    // The title stands on the light ribbon, so it fades in as ink: white would not read there.
    TitleText->SetColor({kTextInk.r, kTextInk.g, kTextInk.b, 0});
    // Runs from 0.7 to 1.0 s, after the background has finished growing at 0.5 s (0.1 delay plus
    // 0.4).
    engine::Tweens::ColorTo(TitleText, kTextInk, kTitleSeconds).SetDelay(kTitleDelay);
}

// With five rows and three rewards, rows 3 and 4 are hidden. With one row and three rewards, two
// copies of Item are made, their names ending in 1 and 2.
void GetPiecePanel::MatchRows(int count) {
    if (!Content) return;
    const int have = Content->childCount();
    for (int i = count; i < have; ++i) Content->children()[static_cast<size_t>(i)].get()->SetActive(false);
    if (!Item) return;
    for (int i = have; i < count; ++i) {
        engine::Node* row = engine::Node::Instantiate(*Item, Content);
        row->SetName(std::string(Item->name()) + std::to_string(i));
        row->SetLocalScale({1, 1, 1});
        row->SetLocalEulerAngles({0, 0, 0});
    }
}

void GetPiecePanel::FillRow(engine::Node& row, const CommodityItem& info) const {
    // Row parts are found by child name, so renaming icon or text in Item leaves that part
    // unfilled.
    engine::Node* iconNode = row.Find("icon");
    if (auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr) {
        UtilTools::getInstance().SetSprite(icon, info);
        UtilTools::SetAdaptIconSize(icon, kIconBox);
        iconNode->SetLocalScale(iconNode->localScale() * kIconScale);
    }
    engine::Node* textNode = row.Find("text");
    UtilTools::SetText(textNode ? textNode->GetComponent<engine::Text>() : nullptr, info, "");
}

void GetPiecePanel::ShowAni(std::function<void()> call) {
    engine::Node* bg = node()->Find("bg");
    if (!bg) {
        engine::Log::Warning("GetPiecePanel: no bg to open");
        // With nothing to animate, the completion work is done at once; otherwise call would not
        // run and the mask Init raised would stay.
        if (call) call();
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
        return;
    }
    engine::Tweens::Kill(bg, true);
    bg->SetLocalScale({0, 0, 0});
    // The tween finishes half a second later, when the node or the panel may be gone, so both are
    // held by handle and the end scale by value.
    const engine::NodeHandle target = bg->handle();
    const engine::Vec3 end = InitScale;
    auto self = handle<GetPiecePanel>();
    engine::Tweens::Scale(bg, end, kOpenSeconds)
        .SetDelay(kOpenDelay)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([target, end, call, self] {
            engine::Node* opened = target.get();
            if (!opened) return;
            engine::Tweens::Kill(opened, true);
            opened->SetLocalScale(end);
            if (call) call();
            if (GetPiecePanel* panel = self.get())
                if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
        });
}

void GetPiecePanel::OnClickedCloseBtn() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    WhitenFigure();
    HideAni([this] {
        WhitenFigure();
        node()->SetActive(false);
        DisableInit();
    });
}

void GetPiecePanel::WhitenFigure() {
    if (Figure) Figure->SetColor(engine::Color::White());
}

}  // namespace game
