/*
 * Plays a list of dialogue lines between two moving bars. Init stores the list and ShowAni, once
 * the top bar has arrived, runs TalkInit, which takes the line at TalkCount. Each press of Btn
 * runs TalkInit again, and past the last line it closes through HideAni and CloseStep. A line
 * first resets both sides in HideInit; SideInit then places the speaker and starts the typing,
 * either directly or at the end of SlideIn. Tween callbacks run later than the call that set them
 * up, so they reach the panel through handles, and those of SlideIn also compare line_ with the
 * number they captured.
 */
#include "ui/DialoguePanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/RichText.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/Utf8.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kBarSeconds = 0.3f;
// Added to half the canvas height H. With H = 1000 the top bar starts at 570 and comes to rest at
// 440.
constexpr float kTopIn = -60, kTopOut = 70;
// Added to -H / 2. With H = 1000 the bottom bar rises from -720 to -330 and leaves to -680;
// ShowAni sets it to -720 again at the next opening.
constexpr float kBottomIn = 170, kBottomStart = -220, kBottomOut = -180;
constexpr float kRoleRaise = 270;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 300;
constexpr float kDimmedScale = 0.8f;
// About 0.365 on red, green and blue for the portraits that are not speaking; alpha stays 1.
constexpr float kDimmed = 93.0f / 255.0f;
// Measured from half the canvas size. On a 2000 by 1000 canvas the button stands at x = 900 and
// drops from y = 575 to 425.
constexpr float kJumpInset = 100, kJumpBar = 75, kJumpSeconds = 0.4f;
// Frames are numbered from 0. SideInit picks the unused frame as "1 or 0", so a third frame needs
// a change there as well as in the part table.
constexpr int kFrames = 2;

// A row is what lets a character speak: the constructor fills the position and scale maps from it,
// and the name is also the child looked up under Role.
struct RoleSeat {
    CharacterType type;
    const char* name;
    float x;  // on the right; the left side stands at -x
    float y;
};

// Where each speaker stands, in the order the panel walks them.
constexpr RoleSeat kSeats[] = {
    {CharacterType::Queen, "Queen", 200, 76},       {CharacterType::Feier, "Feier", 250, 76},
    {CharacterType::Jacob, "Jacob", 250, 76},       {CharacterType::Paul, "Paul", 220, 76},
    {CharacterType::William, "William", 200, 76},   {CharacterType::Mistress, "Mistress", 220, 76},
    {CharacterType::Esme, "Esme", 230, 76},         {CharacterType::Donkey, "Donkey", 180, 76},
    {CharacterType::Pete, "Pete", 210, 76},         {CharacterType::Anna, "Anna", 220, 76},
    {CharacterType::Bailey, "Bailey", 240, 76},     {CharacterType::Bao, "Bao", 184, 76},
    {CharacterType::Cahors, "Cahors", 210, 76},     {CharacterType::Chef, "Chef", 275, 76},
    {CharacterType::Lydia, "Lydia", 2000, 76},      {CharacterType::Cooper, "Cooper", 240, 76},
    {CharacterType::BadCop, "BadCop", 205, 76},     {CharacterType::Hooligan, "Hooligan", 200, 76},
    {CharacterType::Brixley, "Brixley", 220, 76},   {CharacterType::Phone, "Phone", 226, 80},
    {CharacterType::Zoya, "Zoya", 285, 76},         {CharacterType::Eric, "Eric", 238, 76},
    {CharacterType::Jack, "Jack", 198, 14},         {CharacterType::Passerby, "Passerby", 198, 14},
    {CharacterType::Olivia, "Olivia", 198, 70},
};

// Accepts null because SideInit may have no icon to scale.
void SetScale(engine::Node* node, engine::Vec3 scale) {
    if (node) node->SetLocalScale(scale);
}

// IconPath("Left", 1) gives "Left/LeftIcon1".
std::string IconPath(const char* side, int frame) {
    return std::string(side) + "/" + side + "Icon" + std::to_string(frame);
}


}  // namespace

DialoguePanel::DialoguePanel() {
    // Each seat gets an entry in all three maps, which is why SideInit and SlideIn can use at() on
    // the positions. Queen, for example, stands at 200 on the right and -200 on the left.
    for (const RoleSeat& seat : kSeats) {
        RightPosition[seat.type] = {seat.x, seat.y, 0};
        LeftPosition[seat.type] = {-seat.x, seat.y, 0};
        RoleScale[seat.type] = 1;
    }
}

const char* DialoguePanel::RoleName(CharacterType type) {
    for (const RoleSeat& seat : kSeats)
        if (seat.type == type) return seat.name;
    // CharacterType::None has no row, so it ends here too.
    return nullptr;
}

const PartTable<DialoguePanel>& DialoguePanel::Parts() {
    static_assert(kFrames == 2, "the table lists two portrait frames a side");
    // Built on the first call and shared by all panels; Bind fills the members of one instance.
    // Btn is listed twice, once for the pointer and once for its click.
    static const PartTable<DialoguePanel> table("DialoguePanel", {
        NodePart("Top", &DialoguePanel::Top),
        NodePart("Bottom", &DialoguePanel::Bottom),
        NodePart("Left", &DialoguePanel::Left),
        NodePart("Right", &DialoguePanel::Right),
        NodePart("Role", &DialoguePanel::Role),
        NodePart("JumpBtn", &DialoguePanel::JumpBtn),
        ComponentPart<engine::Text>("Left/LeftDesc", &DialoguePanel::LeftDesc, PartKind::Text),
        ComponentPart<engine::Text>("Right/RightDesc", &DialoguePanel::RightDesc, PartKind::Text),
        ComponentPart<engine::Button>("Btn", &DialoguePanel::Btn, PartKind::Button),
        ButtonPart("Btn", &DialoguePanel::OnClickedNextBtn),
        ButtonPart<DialoguePanel>("JumpBtn", &DialoguePanel::OnClickedCloseBtn),
        PathPart<DialoguePanel>(IconPath("Left", 0)),
        PathPart<DialoguePanel>(IconPath("Left", 1)),
        PathPart<DialoguePanel>(IconPath("Right", 0)),
        PathPart<DialoguePanel>(IconPath("Right", 1)),
    });
    return table;
}

void DialoguePanel::Awake() {
    engine::Node& root = *node();
    Parts().Bind(*this, root);
    LeftIcon.clear();
    RightIcon.clear();
    for (int i = 0; i < kFrames; ++i) {
        // A null result is stored as well, so an index in the list stays equal to the frame
        // number.
        LeftIcon.push_back(root.Find(IconPath("Left", i)));
        RightIcon.push_back(root.Find(IconPath("Right", i)));
    }
}

engine::Vec2 DialoguePanel::CanvasSize() const {
    const CanvasMgr* mgr = canvasMgr();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{};
    // Without a manager, or while either canvas side is still zero, the panel's own size is used.
    return size.x > 0 && size.y > 0 ? size : node()->size();
}

std::string DialoguePanel::Language(int languageId) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(languageId) : std::string();
}

void DialoguePanel::AwakeInit() {
    if (!Role) return;
    // With a canvas height of 1000 the portraits' parent sits at y = -230.
    Role->SetLocalPosition({0, -CanvasSize().y / 2 + kRoleRaise, 0});
    std::string missing;
    for (const RoleSeat& seat : kSeats) {
        const engine::Node* portrait = Role->Find(seat.name);
        const auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
        // Portraits without an Image component, such as skeleton figures, are passed over. The
        // names are gathered so that one log line covers them all.
        if (image && !engine::Resources::SpriteExists(image->sprite())) missing += std::string(" ") + seat.name;
    }
    if (!missing.empty()) engine::Log::Info("DialoguePanel: portraits without a picture show placeholders:", missing);
}

// --- opening

void DialoguePanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The match is exact, so the caller must store the vector itself, not a pointer to
    // it.
    const auto* list = std::any_cast<std::vector<PlotDialogueEdit>>(&data);
    if (!list) engine::Log::Error("DialoguePanel: opened without a list of lines; it closes at once");
    Info = list ? *list : std::vector<PlotDialogueEdit>{};
    TalkCount = 0;
    // Outdates slide steps still pending from an earlier opening of this panel.
    ++line_;
    if (Btn) Btn->SetInteractable(true);
    // With None on both sides the first speaker slides in, whoever spoke last in the previous
    // conversation.
    LeftType = RightType = LeftShowType = RightShowType = CharacterType::None;
    // The bare this is used only directly or after ShowAni's completion step has found the panel
    // alive through its handle.
    ShowAni([this] { TalkInit(); });
    if (CanvasMgr* mgr = canvasMgr())
        if (mgr->dialogueHooks().missionEditPanelMaskStatus) mgr->dialogueHooks().missionEditPanelMaskStatus(false);
}

// The callback stays stored after closing until the next DataInit replaces it. The jump button is
// hidden first because ShowAni does not touch it.
void DialoguePanel::DataInit(std::function<void(bool)> call, bool isJump) {
    CloseCall = std::move(call);
    NodeLookup::Show(JumpBtn, false);
    if (isJump) JumpInit();
}

void DialoguePanel::JumpInit() {
    if (!JumpBtn) return;
    const engine::Vec2 canvas = CanvasSize();
    JumpBtn->SetActive(true);
    engine::Tweens::Kill(JumpBtn);
    JumpBtn->SetLocalPosition({canvas.x / 2 - kJumpInset, canvas.y / 2 + kJumpBar, 0});
    engine::Tweens::LocalMoveY(JumpBtn, canvas.y / 2 - kJumpBar, kJumpSeconds);
}

void DialoguePanel::ShowAni(std::function<void()> call) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(Left, false);
    NodeLookup::Show(Right, false);
    if (Role)
        for (const auto& child : Role->children()) child->SetActive(false);
    const float H = CanvasSize().y;
    const engine::Handle<DialoguePanel> self = handle<DialoguePanel>();
    if (Bottom) {
        engine::Tweens::Kill(Bottom);
        Bottom->SetLocalPosition({0, -H / 2 + kBottomStart, 0});
        engine::Tweens::LocalMoveY(Bottom, -H / 2 + kBottomIn, kBarSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, H] {
                if (DialoguePanel* p = self.get()) p->Bottom->SetLocalPosition({0, -H / 2 + kBottomIn, 0});
            });
    }
    // Top's tween is the one that runs the callback. Without Top it must run here, or the first
    // line would never start.
    if (!Top) {
        if (mgr) mgr->HideTopMask();
        if (call) call();
        return;
    }
    engine::Tweens::Kill(Top);
    Top->SetLocalPosition({0, H / 2 + kTopOut, 0});
    engine::Tweens::LocalMoveY(Top, H / 2 + kTopIn, kBarSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, H, call] {
            DialoguePanel* p = self.get();
            if (!p) return;
            p->Top->SetLocalPosition({0, H / 2 + kTopIn, 0});
            if (call) call();
            if (CanvasMgr* m = p->canvasMgr()) m->HideTopMask();
        });
}

// --- lines

engine::Node* DialoguePanel::RoleNode(CharacterType type) const {
    const char* name = RoleName(type);
    return name && Role ? Role->Find(name) : nullptr;
}

void DialoguePanel::TalkInit() {
    // An empty list ends here on the first call, right after the bars have come in.
    if (TalkCount >= static_cast<int>(Info.size())) {
        OnClickedCloseBtn();
        return;
    }
    NodeLookup::Show(Left, true);
    NodeLookup::Show(Right, true);
    // A copy, so the line stays intact even if a hook called from SideInit replaces Info.
    const PlotDialogueEdit info = Info[TalkCount];
    engine::Node* portrait = RoleNode(info.Type);
    ++line_;
    HideInit();
    if (!portrait) {
        // Only the characters of the seat table can speak; skip the line rather than stall.
        engine::Log::Error("DialoguePanel: line ", TalkCount, " has a speaker (", static_cast<int>(info.Type),
                           ") with no portrait; it is skipped");
        ++TalkCount;
        TalkInit();
        return;
    }
    if (info.IsLeft) LeftInit(info, portrait);
    else RightInit(info, portrait);
    ++TalkCount;
}

// Clears what the previous line left behind. The tweens are killed before the texts are emptied,
// so no typing step can write old text back. Portrait slides are not stopped here: a former
// speaker may still be moving to its seat while dimmed.
void DialoguePanel::HideInit() {
    for (auto* icons : {&RightIcon, &LeftIcon})
        for (engine::Node* icon : *icons)
            if (icon) engine::Tweens::Kill(icon);
    // The typing tweens are tied to an id, not to a node, so they are stopped by id.
    engine::Tweens::Kill(ConfigMgr::DialogueRight);
    engine::Tweens::Kill(ConfigMgr::DialogueLeft);
    typing_[0] = typing_[1] = {};
    if (LeftDesc) LeftDesc->SetText("");
    if (RightDesc) RightDesc->SetText("");
    RoleInit();
}

void DialoguePanel::RoleInit() {
    for (const auto& [type, s] : RoleScale) {
        engine::Node* portrait = RoleNode(type);
        if (!portrait) continue;
        // Keeps the side the portrait faces. A left speaker at x scale -1 becomes -0.8, not 0.8,
        // when it is dimmed.
        const float d = portrait->localScale().x <= 0 ? -1.0f : 1.0f;
        portrait->SetLocalScale(engine::Vec3{s * d, s, s} * kDimmedScale);
        RoleColorInit(portrait, {kDimmed, kDimmed, kDimmed, 1}, type);
    }
}

void DialoguePanel::LeftInit(const PlotDialogueEdit& info, engine::Node* node) { SideInit(Side::Left, info, node); }

void DialoguePanel::RightInit(const PlotDialogueEdit& info, engine::Node* node) { SideInit(Side::Right, info, node); }

engine::Node* DialoguePanel::Icon(Side side, int frame) const {
    const auto& icons = side == Side::Left ? LeftIcon : RightIcon;
    return frame >= 0 && frame < static_cast<int>(icons.size()) ? icons[frame] : nullptr;
}

void DialoguePanel::SideInit(Side side, const PlotDialogueEdit& info, engine::Node* node) {
    const bool left = side == Side::Left;
    const CharacterType type = info.Type;
    int frame = info.Frame;
    // Covers a number out of range as well as a frame whose node was not found.
    if (!Icon(side, frame)) {
        engine::Log::Warning("DialoguePanel: no speech frame ", frame, "; the first one is used");
        frame = 0;
    }
    node->SetActive(true);
    node->SetAsLastSibling();
    for (engine::Node* other : left ? RightIcon : LeftIcon) {
        if (!other) continue;
        engine::Tweens::Kill(other);
        other->SetLocalScale({0, 1, 1});
    }
    NodeLookup::Show(Left, left);
    NodeLookup::Show(Right, !left);
    SetScale(Icon(side, frame == 0 ? 1 : 0), {0, 1, 1});
    RoleColorInit(node, engine::Color::White(), type);
    engine::Node* icon = Icon(side, frame);
    if (engine::Node* name = icon ? icon->Find("name") : nullptr) SetRoleName(name->GetComponent<engine::Text>(), type);
    // Must follow RoleColorInit, which sets "plot-stand" on the same track 0 and would replace the
    // expression.
    SetRoleExpresAnimation(node, info.Expres, type);
    if (CanvasMgr* mgr = canvasMgr())
        if (mgr->dialogueHooks().roleDialogue) mgr->dialogueHooks().roleDialogue(type);
    const float s = RoleScale[type];
    // Left portraits are mirrored by a negative x scale; RoleInit reads this sign back when it
    // dims them.
    const engine::Vec3 facing = left ? engine::Vec3{-s, s, s} : engine::Vec3{s, s, s};
    CharacterType& sideType = left ? LeftType : RightType;
    // True unless this character also spoke the previous line on this side, because the end of
    // this method resets the opposite side's type to None.
    if (sideType == CharacterType::None || sideType != type) {
        const auto& seats = left ? LeftPosition : RightPosition;
        node->SetLocalPosition(seats.at(type) + engine::Vec3{left ? -kSlideDistance : kSlideDistance, 0, 0});
        node->SetLocalScale(facing);
        SetScale(icon, {0, 1, 1});
        SlideIn(side, node, icon, type, info.LanguageId);
    } else {
        node->SetLocalPosition((left ? LeftPosition : RightPosition).at(sideType));
        node->SetLocalScale(facing);
        SetScale(icon, {1, 1, 1});
        NodeLookup::Show(left ? Right : Left, false);
        // The frame is already open for a repeated speaker, so the typing starts without the
        // slide.
        DescInit(side, info.LanguageId);
    }
    // The side types track only the last speaker, the show types the last speaker of each side.
    // For Queen left, Paul right, Queen left: Paul's line sets LeftType to None, so Queen slides
    // in again, while RightShowType keeps Paul visible but dimmed.
    if (left) {
        LeftType = type;
        RightType = CharacterType::None;
        LeftShowType = type;
        ShowRoleInit(RightShowType, type);
    } else {
        RightType = type;
        LeftType = CharacterType::None;
        RightShowType = type;
        ShowRoleInit(type, LeftShowType);
    }
}

// Runs two steps of 0.3 seconds, the portrait to its seat and then the frame unfolding, before the
// text starts.
void DialoguePanel::SlideIn(Side side, engine::Node* node, engine::Node* icon, CharacterType type, int languageId) {
    const engine::Vec3 seat = (side == Side::Left ? LeftPosition : RightPosition).at(type);
    const engine::Handle<DialoguePanel> self = handle<DialoguePanel>();
    const engine::NodeHandle iconHandle = icon ? icon->handle() : engine::NodeHandle();
    // If this is 7 and a press comes during the slide, line_ becomes 8 and both callbacks below
    // return without typing the old line.
    const int line = line_;
    engine::Tweens::Kill(node);
    engine::Tweens::LocalMove(node, seat, kSlideSeconds).OnComplete([self, iconHandle, line, side, languageId] {
        DialoguePanel* p = self.get();
        engine::Node* frame = iconHandle.get();
        if (!p || p->line_ != line) return;
        // With no frame to unfold, the text starts as soon as the portrait arrives.
        if (!frame) {
            p->DescInit(side, languageId);
            return;
        }
        engine::Tweens::Scale(frame, engine::Vec3{1, 1, 1}, kSlideSeconds).OnComplete([self, iconHandle, line, side, languageId] {
            DialoguePanel* q = self.get();
            if (!q || q->line_ != line) return;
            if (engine::Node* f = iconHandle.get()) engine::Tweens::Kill(f);
            q->DescInit(side, languageId);
        });
    });
}

// Only hides, never shows. None is fine for a side where nobody has spoken yet, since it matches
// no entry.
void DialoguePanel::ShowRoleInit(CharacterType rType, CharacterType lType) {
    for (const auto& [type, scale] : RoleScale)
        if (type != rType && type != lType) NodeLookup::Show(RoleNode(type), false);
}

// --- portraits

void DialoguePanel::RoleColorInit(engine::Node* node, engine::Color color, CharacterType type) const {
    // A portrait is either a plain image, which is only tinted, or a skeleton figure, which is
    // also put back to its standing pose.
    if (auto* image = node->GetComponent<engine::Image>()) {
        image->SetColor(color);
        return;
    }
    auto* figure = node->GetComponent<engine::SkeletonAnimation>();
    if (!figure) return;
    UtilTools::RefreshSkeletonAttachments(figure, UtilTools::BackSkinName(type));
    figure->SetColor(color);
    if (figure->HasAnimation("plot-stand")) figure->SetAnimation(0, "plot-stand", false);
}

void DialoguePanel::SetRoleName(engine::Text* text, CharacterType type) const {
    if (!text) return;
    if (type == CharacterType::Queen) {
        text->SetText(Language(kQueenNameRow));
        return;
    }
    const CanvasMgr* mgr = canvasMgr();
    // The conditional yields a temporary std::function, empty when there is no manager; binding it
    // to a const reference keeps it alive to the end of the method.
    const auto& rowOf = mgr ? mgr->dialogueHooks().roleNameRow : nullptr;
    const std::optional<int> row = rowOf ? rowOf(type) : std::nullopt;
    if (!row) engine::Log::Warning("DialoguePanel: no configuration row names character ", static_cast<int>(type));
    // Without a row the name is emptied, so the frame does not keep the name of an earlier
    // speaker.
    text->SetText(row ? Language(*row) : std::string());
}

void DialoguePanel::SetRoleExpresAnimation(engine::Node* node, const std::string& name, CharacterType) const {
    auto* figure = node->GetComponent<engine::SkeletonAnimation>();
    // An empty or unknown expression leaves the standing pose set by RoleColorInit.
    if (figure && !name.empty() && figure->HasAnimation(name)) figure->SetAnimation(0, name, false);
}

// --- typing

void DialoguePanel::DescInit(Side side, int languageId) {
    const int id = side == Side::Left ? ConfigMgr::DialogueLeft : ConfigMgr::DialogueRight;
    engine::Tweens::Kill(id);
    Typing& typing = typing_[side == Side::Left ? 0 : 1];
    // The player's name goes in before the count is taken, so its letters are typed like the rest.
    typing.text = ExtendTools::ReplaceAll(Language(languageId), "|A|", Language(kPlayerNameRow));
    // Counts characters, not bytes, and leaves tags out: "Hi <b>Bo</b>" counts as 5.
    typing.count = static_cast<int>(engine::Utf8::Length(engine::RichText::StripTags(typing.text)));
    ShowTyped(side, 0);
    const engine::Handle<DialoguePanel> self = handle<DialoguePanel>();
    // The tween runs from the visible count to the full count at kTypingSpeed, so 90 characters
    // take 1.5 seconds.
    engine::Tweens::To([self, side] { const DialoguePanel* p = self.get();
                                      return p ? static_cast<float>(p->typing_[side == Side::Left ? 0 : 1].visible) : 0.0f; },
                       [self, side](float v) { if (DialoguePanel* p = self.get()) p->ShowTyped(side, static_cast<int>(v)); },
                       static_cast<float>(typing.count), kTypingSpeed)
        .SetSpeedBased()
        .SetId(id);
}

// The line shows its first `visible` characters; once all show, it carries its tags again.
void DialoguePanel::ShowTyped(Side side, int visible) {
    Typing& typing = typing_[side == Side::Left ? 0 : 1];
    typing.visible = std::clamp(visible, 0, typing.count);
    engine::Text* desc = Desc(side);
    if (!desc) return;
    // Partial text is cut from the version without tags, since a cut in the tagged one could split
    // a tag. A line with a count of 0 is complete at once.
    if (typing.visible >= typing.count) desc->SetText(typing.text);
    else desc->SetText(engine::Utf8::Truncate(engine::RichText::StripTags(typing.text), typing.visible));
}

// --- closing

void DialoguePanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr())
        if (mgr->dialogueHooks().hideAllDialogue) mgr->dialogueHooks().hideAllDialogue();
    // Keeps a second press from starting another closing while the bars leave; HideAni hides the
    // jump button as well.
    if (Btn) Btn->SetInteractable(false);
    // Stops a slide still under way from typing its line during the closing.
    ++line_;
    HideAni([this] { CloseStep(); });
}

void DialoguePanel::CloseStep() {
    if (Btn) Btn->SetInteractable(true);
    DisableInit();
    node()->SetActive(false);
    CanvasMgr* mgr = canvasMgr();
    if (mgr && mgr->dialogueHooks().missionEditPanelMaskStatus) mgr->dialogueHooks().missionEditPanelMaskStatus(true);
    // With no lines there is nothing that asked the plot to move on.
    const bool isCall = !Info.empty() && Info.back().IsCall;
    // Comes last, when the panel is inactive and the overlay hook has run, so a callback that
    // opens the next conversation finds this one finished.
    if (CloseCall) CloseCall(isCall);
}

void DialoguePanel::HideAni(std::function<void()> call) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(JumpBtn, false);
    NodeLookup::Show(Left, false);
    NodeLookup::Show(Right, false);
    if (Role)
        for (const auto& child : Role->children()) child->SetActive(false);
    const float H = CanvasSize().y;
    if (Bottom) {
        engine::Tweens::Kill(Bottom);
        // Has no completion step of its own: closing waits for Top, which takes the same
        // kBarSeconds.
        engine::Tweens::LocalMoveY(Bottom, -H / 2 + kBottomOut, kBarSeconds).SetEase(engine::Ease::Linear);
    }
    const engine::Handle<DialoguePanel> self = handle<DialoguePanel>();
    // One closing step for both paths: run at once without Top, otherwise when Top's tween
    // completes. The manager is told before the callback runs CloseStep.
    auto arrive = [self, call] {
        DialoguePanel* p = self.get();
        if (!p) return;
        if (CanvasMgr* m = p->canvasMgr()) {
            m->HideTopMask();
            m->DisablePanelInit(kName);
        }
        if (call) call();
    };
    if (!Top) {
        arrive();
        return;
    }
    engine::Tweens::Kill(Top);
    engine::Tweens::LocalMoveY(Top, H / 2 + kTopOut, kBarSeconds).SetEase(engine::Ease::Linear).OnComplete(arrive);
}

}  // namespace game
