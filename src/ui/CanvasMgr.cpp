#include "ui/CanvasMgr.h"
#include "core/Activity.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/DeveloperSettings.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "engine/AssetBundle.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/InputField.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "ui/InterfaceDown.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/BasePanel.h"
#include "ui/DialoguePanel.h"
#include "ui/EventBoards.h"
#include "ui/GuidePanel.h"
#include "ui/PopUpPump.h"

namespace game {
namespace {

constexpr int kLoginBtnTextRow = 532;
constexpr int64_t kDaySeconds = 86400;
constexpr int kTweenCapacity = 250;
constexpr int kSequenceCapacity = 60;
constexpr float kToastIn = 0.3f;
constexpr float kToastStill = 1.0f;
constexpr float kToastOut = 0.7f;
constexpr float kToastTravel = 500;
constexpr float kGuideInitDelay = 0.3f;
constexpr float kPlayArrowStart = 127;
constexpr float kPlayArrowFinish = 157;

const char* const kPendingChecks[] = {
    "CheckBuild",          "CheckAliceGuide", "CheckWizardGuide",  "CheckEasterGuide",
    "CheckHalloweenGuide", "CheckFeierPass",  "CheckFind",         "CheckThanksGiving",
    "CheckChristmasTree",  "CheckMonopoly",   "CheckBlindbox",     "CheckTreasuremap",
};

// The queued pop-ups whose calls are running, innermost last: what each call has shown and
// whether a panel it asked for could not be made. The panel manager is the only user.
struct PopUpRun {
    int shown = 0;
    bool failed = false;
};

std::vector<PopUpRun>& PopUpRuns() {
    static std::vector<PopUpRun> runs;
    return runs;
}

// Runs the queued pop-up `name`'s call; true when it asked for a panel that could not be made
// and showed none, so its entry would hold the queue for good. A call that shows nothing on
// purpose (it waits for a board to close) is not a failure.
bool FailsToShow(const CanvasMgr& mgr, const std::string& name, const CanvasMgr::Callback& call) {
    PopUpRuns().emplace_back();
    // Taken off again even when the call throws, so a later failure is not charged to it.
    struct Pop {
        ~Pop() { PopUpRuns().pop_back(); }
    };
    const Pop pop;
    call();
    const PopUpRun run = PopUpRuns().back();
    if (PopUpPump* pump = PopUpPump::Of(mgr)) pump->Ran(name, run.shown);
    return run.failed && run.shown == 0;
}

// Without the pump (a manager not woken) the plain rule holds: no board or story showing.
bool PopUpMayOpen(const CanvasMgr& mgr, const std::string& closing) {
    const PopUpPump* pump = PopUpPump::Of(mgr);
    return pump ? pump->MayOpen(mgr, closing) : !mgr.BoardShowing() && !mgr.IsPlot;
}

void Run(const CanvasMgr::Callback& call) {
    if (call) call();
}

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

}  // namespace

const PartTable<CanvasMgr>& CanvasMgr::Parts() {
    static const PartTable<CanvasMgr> table("CanvasMgr", {
        NodePart("TopMask", &CanvasMgr::TopMask),
        NodePart("SpecityTopMask", &CanvasMgr::SpecityTopMask),
        NodePart("Wait", &CanvasMgr::Wait),
        NodePart("TopText", &CanvasMgr::TopText),
        NodePart("PrefabParent", &CanvasMgr::PrefabParent),
        NodePart("TopPanelParent", &CanvasMgr::TopPanelParent),
        NodePart("BottomPanelParent", &CanvasMgr::BottomPanelParent),
        NodePart(kPanelParentName, &CanvasMgr::PanelParent),
        NodePart("BlackDay", &CanvasMgr::BlackDay),
        NodePart("LoginBtn", &CanvasMgr::LoginBtn),
        NodePart("PositionObject", &CanvasMgr::PositionObject),
        NodePart("LoongCanvas", &CanvasMgr::LoongCanvas),
        NodePart("LoongCanvas/LoongPanelParent", &CanvasMgr::LoongPanelParent),
        ComponentPart<engine::Text>("LoginBtn/text", &CanvasMgr::LoginBtnText, PartKind::Text),
        ButtonPart("LoginBtn", &CanvasMgr::OnClickedLoginBtn),
    });
    return table;
}

void CanvasMgr::Awake() {
    Singleton::Awake();
    Parts().Bind(*this, *node());
    if (!PanelParent) PanelParent = node();
    for (const char* name : kPendingChecks) pendingChecks_.emplace_back(name, nullptr);
    if (!node()->GetComponent<PopUpPump>()) node()->AddComponent<PopUpPump>();
}

std::string CanvasMgr::LanguageText(int languageId) const {
    return gameData_ ? gameData_->BackLanuageText(languageId) : std::string();
}

// --- start-up

void CanvasMgr::Init() {
    if (LoginBtnText) LoginBtnText->SetText(LanguageText(kLoginBtnTextRow));
    PlaySound("SwitchToMap");
    DataInit();
    NodeInit();
    if (hooks_.refreshInit) hooks_.refreshInit(NetworkMgr::GetTime());
    engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
}

void CanvasMgr::DataInit() {
    SpecityTopMaskCount = 0;
    GuideData = GuideConfigs::Load();
    CanvasSize = node()->size();
    // The canvas may rescale once the first frames have laid it out.
    ExtendTools::SetTimeOut(this, [this] { CanvasSize = node()->size(); }, 1.0f);
    const int64_t now = NetworkMgr::GetTime();
    RefreshTime = now / kDaySeconds * kDaySeconds + kDaySeconds;
}

void CanvasMgr::NodeInit() {
    InsertBulletBox(PopUpPump::kStartNotice, [this] { ShowUpdatePanel(); });
    for (engine::Node* n : {TopMask, SpecityTopMask, Wait, TopText, BlackDay}) NodeLookup::Show(n, false);
    Run(hooks_.interfaceInit);
    Run(hooks_.transitionInit);
    Run(hooks_.poolInit);
    Run(hooks_.checkLimitedPick);
    DeveloperControlsInit();
}

void CanvasMgr::OnClickedLoginBtn() { ShowPlainPanel("RestorePanel"); }

// --- developer controls

void CanvasMgr::DeveloperControlsInit() {
    if (!DeveloperSettings::Enabled()) return;
    engine::Node* tools = engine::Resources::Instantiate("prefab/DeveloperTools", node());
    if (!tools) {
        engine::Log::Error("CanvasMgr: no prefab/DeveloperTools; the test controls are missing");
        return;
    }
    auto wire = [tools](const char* path, Callback call) {
        engine::Node* n = tools->Find(path);
        auto* button = n ? n->GetComponent<engine::Button>() : nullptr;
        if (button) button->onClick().Add(std::move(call));
        else engine::Log::Error("CanvasMgr: the test controls have no button ", path);
    };
    wire("AddChestBtn", [this] { OnClickedAddChest(); });
    wire("InterstitialAdBtn", [this] { OnClickedInterstitialAdBtn(); });
}

void CanvasMgr::OnClickedInterstitialAdBtn() {
    if (DeveloperSettings::Enabled()) PlatfromMgr::getInstance()->ShowTestInterstitialAd();
}

int CanvasMgr::ChestItemIdFromText(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // No item id is that long; reading it would overflow.
    if (digits.size() - first > 9) return 0;
    return std::stoi(digits.substr(first));
}

void CanvasMgr::OnClickedAddChest() {
    if (!DeveloperSettings::Enabled()) return;
    engine::Node* field = node()->Find("DeveloperTools/InputField");
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    const int itemId = ChestItemIdFromText(input ? input->text() : std::string());
    if (!gameData_ || !gameData_->MergeItemInfoExcelData.GetExcelItem(itemId)) {
        engine::Log::Info("CanvasMgr: no merge item ", itemId, " to put in a chest");
        return;
    }
    if (hooks_.addChest) hooks_.addChest(itemId);
    else engine::Log::Info("CanvasMgr: no orders strip to add a chest to");
}

// --- panels

BasePanel* CanvasMgr::ShowPanel(const std::string& name, ShowCall showCall, Callback hideCall, engine::Node* parent) {
    return OpenPanel(name, showCall, std::move(hideCall), [&] { return CreatePanel(name, parent ? parent : PanelParent); });
}

BasePanel* CanvasMgr::AssetBundleShowPanel(const std::string& name, ShowCall showCall, Callback hideCall, engine::Node*) {
    NodeLookup::Show(LoongCanvas, true);
    return OpenPanel(name, showCall, std::move(hideCall), [&]() -> BasePanel* {
        const auto bundle = AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Loong);
        if (!bundle) {
            engine::Log::Error("CanvasMgr: the Loong bundle is not loaded; ", name, " cannot be made");
            return nullptr;
        }
        return AdoptPanel(bundle->Instantiate(name, LoongPanelParent ? LoongPanelParent : PanelParent), name);
    });
}

BasePanel* CanvasMgr::OpenPanel(const std::string& name, const ShowCall& showCall, Callback hideCall,
                                const std::function<BasePanel*()>& create) {
    ShowTopMask();
    if (BasePanel* cached = GetPanel(name)) {
        HideTopMask();
        cached->node()->SetActive(true);
        AfterShow(cached, name, showCall, std::move(hideCall));
        return cached;
    }
    BasePanel* panel = create();
    HideTopMask();
    if (!panel) {
        // A pop-up's call is judged once it returns; one opened later (behind a wipe, after a
        // delay) is known by its panel's name.
        if (PopUpRuns().empty()) DropQueuedPopUp(name);
        else PopUpRuns().back().failed = true;
        return nullptr;
    }
    panel->AwakeInit();
    AfterShow(panel, name, showCall, std::move(hideCall));
    return panel;
}

BasePanel* CanvasMgr::CreatePanel(const std::string& name, engine::Node* parent) {
    return AdoptPanel(engine::Resources::Instantiate("panel/" + name, parent), name);
}

BasePanel* CanvasMgr::AdoptPanel(engine::Node* created, const std::string& name) {
    if (!created) {
        engine::Log::Error("CanvasMgr: no panel asset ", name);
        return nullptr;
    }
    BasePanel* panel = created->GetComponent<BasePanel>();
    if (!panel) {
        engine::Log::Error("CanvasMgr: panel/", name, " has no panel component");
        engine::Node::Destroy(created);
        return nullptr;
    }
    created->SetName(name);
    panel->SetCanvasMgr(this);
    PanelList[name] = panel->handle<BasePanel>();
    created->SetActive(true);
    return panel;
}

void CanvasMgr::CheckMonopolyPanelStatus() const {
    if (const auto found = hooks_.events.find(Id(Activity::Monopoly)); found != hooks_.events.end()) Run(found->second.panelStatus);
}

void CanvasMgr::AfterShow(BasePanel* panel, const std::string& name, const ShowCall& showCall, Callback hideCall) {
    if (!PopUpRuns().empty()) ++PopUpRuns().back().shown;
    if (PopUpPump* pump = PopUpPump::Of(*this)) pump->Shown(name, !PopUpRuns().empty());
    panel->hideCall = std::move(hideCall);
    if (showCall) {
        const GuidePanel::Acting acting(panel);
        showCall(panel);
    }
    // A panel that closed itself in its show call (an update notice with nothing to say) is
    // not shown: kept in the list, it would take the backdrop from the dialog under it.
    SetShowPanelList(name, panel->node()->activeSelf());
    BlackStatus();
    CheckMonopolyPanelStatus();
    CheckBoardCover();
}

void CanvasMgr::CheckBoardCover() {
    // A board: an open panel whose picture fills the screen, the main board too (its edges and
    // its orders lie where the HUD's side and bottom zones stand); the story's picture lies behind it.
    auto covers = [this](const engine::Node& panel) {
        const engine::Node* bg = panel.Find("bg");
        const auto* picture = bg ? bg->GetComponent<engine::Image>() : nullptr;
        return picture && !picture->sprite().empty() && bg->rect().width >= CanvasSize.x - 1 && bg->rect().height >= CanvasSize.y - 1;
    };
    std::string board;
    for (engine::Node* layer : {BottomPanelParent, PanelParent})
        if (layer)
            for (const auto& child : layer->children())
                if (child->activeInHierarchy() && !child->pendingDestroy() && child->name() != "PhotoPanel" && covers(*child))
                    board = child->name();
    if (board == coveringBoard_) return;
    coveringBoard_ = board;
    if (hooks_.boardCover) hooks_.boardCover(board);
}

void CanvasMgr::DropQueuedPopUp(const std::string& name) {
    if (!AutoBulletBoxList.Contains(name)) return;
    engine::Log::Warning("CanvasMgr: the queued pop-up ", name, " has no panel yet; dropped from the queue");
    RemoveBulletBox(name);
}

BasePanel* CanvasMgr::GetPanel(const std::string& name) const {
    const auto it = PanelList.find(name);
    return it == PanelList.end() ? nullptr : it->second.get();
}

std::vector<std::pair<std::string, BasePanel*>> CanvasMgr::GetAllPanel() const {
    std::vector<std::pair<std::string, BasePanel*>> all;
    for (const auto& [name, panel] : PanelList)
        if (BasePanel* p = panel.get()) all.emplace_back(name, p);
    return all;
}

void CanvasMgr::SetShowPanelList(const std::string& name, bool isAdd) {
    std::erase(ShowPanelList, name);
    if (isAdd) ShowPanelList.push_back(name);
}

void CanvasMgr::BlackStatus() {
    bool met = false;
    for (auto it = ShowPanelList.rbegin(); it != ShowPanelList.rend(); ++it) {
        BasePanel* panel = GetPanel(*it);
        if (!panel) continue;
        const engine::Node* parent = panel->node()->parent();
        if (!parent || parent->name() != kPanelParentName || !panel->node()->activeSelf() || !panel->HasBackdrop()) continue;
        engine::Node* black = panel->node()->Find("black");
        if (black) black->SetActive(!met);
        else engine::Log::Warning("CanvasMgr: the dialog ", *it, " has no black backdrop");
        met = true;
    }
}

void CanvasMgr::DisablePanelInit(const std::string& name) {
    PlaySound("WindowClose");
    if (PopUpPump* pump = PopUpPump::Of(*this)) pump->Closing(name);
    SetShowPanelList(name, false);
    BlackStatus();
    CheckMonopolyPanelStatus();
    CheckBoardCover();
    CheckPanelStatus(name);
}

bool CanvasMgr::IsPanelActive(const std::string& name) const {
    const BasePanel* panel = GetPanel(name);
    return panel && panel->node()->activeInHierarchy();
}

engine::Vec3 CanvasMgr::PrefabSpacePosition(const engine::Node* n) const {
    if (!n) return {};
    return PrefabParent ? PrefabParent->InverseTransformPoint(n->position()) : n->position();
}

bool CanvasMgr::IsCheckerboardPanelStatus() const { return IsPanelActive(kCheckerboardPanel); }

bool CanvasMgr::BoardShowing() const {
    return IsCheckerboardPanelStatus() || EventBoards::AnyShowing(*this);
}

bool CanvasMgr::AnyOtherPanelActive(const std::string& name) const {
    for (const auto& [panelName, panel] : PanelList)
        if (panelName != name && IsPanelActive(panelName)) return true;
    return false;
}

// --- masks and indicators

void CanvasMgr::ShowTopMask() { NodeLookup::Show(TopMask, true); }

void CanvasMgr::HideTopMask() { NodeLookup::Show(TopMask, false); }

void CanvasMgr::ShowSpecityTopMask() {
    ++SpecityTopMaskCount;
    NodeLookup::Show(SpecityTopMask, true);
}

void CanvasMgr::HideSpecityTopMask() {
    SpecityTopMaskCount = std::max(0, SpecityTopMaskCount - 1);
    NodeLookup::Show(SpecityTopMask, SpecityTopMaskCount > 0);
}

void CanvasMgr::WaitStatus(bool status) { NodeLookup::Show(Wait, status); }

// --- the pop-up queue

// A pop-up opens only on a free screen and at the player's pace (ui/PopUpPump.h); what cannot
// open now waits for the pump.
void CanvasMgr::InsertBulletBox(const std::string& name, Callback call) {
    AutoBulletBoxList.Insert(name, call);
    if (AutoBulletBoxList.Count() != 1 || !call || !PopUpMayOpen(*this, "")) return;
    if (engine::EventSystem::Get().AnyPointerDown()) return;
    if (FailsToShow(*this, name, call)) DropQueuedPopUp(name);
}

void CanvasMgr::InsertBulletBoxSham(const std::string& name) { AutoBulletBoxList.Insert(name, nullptr); }

void CanvasMgr::RemoveBulletBox(const std::string& name) {
    if (AutoBulletBoxList.Contains(name) || name == kNextCall) {
        if (AutoBulletBoxList.Remove(name))
            if (PopUpPump* pump = PopUpPump::Of(*this)) pump->Left(name);
        const Callback* first = AutoBulletBoxList.FirstCallback();
        // A copy: the callback may change the queue while it runs.
        if (first && *first && PopUpMayOpen(*this, name)) {
            const std::string firstName = AutoBulletBoxList.Names().front();
            if (FailsToShow(*this, firstName, Callback(*first))) DropQueuedPopUp(firstName);
        }
    }
    CheckPanelStatus(name);
}

void CanvasMgr::CheckPanelStatus(const std::string& name) {
    if (AnyOtherPanelActive(name) || CheckCheckerboardPanelStatus) return;
    // Copies, so a check that sets another check does not disturb the pass.
    const auto checks = pendingChecks_;
    for (const auto& [checkName, check] : checks) {
        if (!AutoBulletBoxList.Empty()) return;
        Run(check);
    }
}

bool CanvasMgr::GetPanelStatus() const {
    for (const auto& [name, panel] : PanelList)
        if (IsPanelActive(name)) return false;
    return AutoBulletBoxList.Empty();
}

bool CanvasMgr::SetPendingCheck(const std::string& name, Callback check) {
    for (auto& [checkName, slot] : pendingChecks_) {
        if (checkName != name) continue;
        slot = std::move(check);
        return true;
    }
    engine::Log::Error("CanvasMgr: no pending check named ", name);
    return false;
}

std::vector<std::string> CanvasMgr::PendingCheckNames() const {
    std::vector<std::string> names;
    for (const auto& entry : pendingChecks_) names.push_back(entry.first);
    return names;
}

// --- toasts

void CanvasMgr::ShowText(int languageId) { ShowText(LanguageText(languageId)); }

void CanvasMgr::ShowText(const std::string& str) {
    if (!TopText) return;
    engine::Node* toast = engine::Node::Instantiate(*TopText, node());
    toast->SetActive(true);
    engine::Tweens::Kill(toast);
    toast->SetLocalPosition({0, -kToastTravel, 0});
    if (engine::Node* label = toast->Find("text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(str);
    const engine::NodeHandle handle = toast->handle();
    engine::Tweens::LocalMove(toast, {0, 0, 0}, kToastIn).SetEase(engine::Ease::Linear).OnComplete([handle] {
        engine::Node* shown = handle.get();
        if (!shown) return;
        engine::Tweens::Kill(shown);
        engine::Tweens::LocalMove(shown, {0, kToastTravel, 0}, kToastOut)
            .SetDelay(kToastStill)
            .SetEase(engine::Ease::Linear)
            .OnComplete([handle] {
                engine::Node* gone = handle.get();
                if (!gone) return;
                engine::Tweens::Kill(gone);
                engine::Node::Destroy(gone);
            });
    });
}

// --- the tutorial overlay

void CanvasMgr::ShowGuidePanel(int index, GuideItemConfigs& data) {
    ShowTopMask();
    GuidePanel* guide = guidePanel_.get() ? guidePanel_.get() : CreateGuidePanel();
    if (guide) {
        guide->node()->SetActive(true);
        guide->Init(index, data, GuidePanel::OwnerOf(*this, data));
        // Asked for while another panel lies over its own (an opening that ended after another
        // panel opened), it waits for its panel to come on top.
        if (guide->node()->activeSelf()) guide->FollowOwner(GuidePanel::PanelOver(*this, guide->Owner.get()));
    }
    HideTopMask();
}

void CanvasMgr::ShowGuidePanel(int index) {
    if (index < 0 || index >= static_cast<int>(GuideData.List.size())) {
        engine::Log::Error("CanvasMgr: no tutorial step ", index, "; nothing shows");
        return;
    }
    ShowGuidePanel(index, GuideData.List[index]);
}

GuidePanel* CanvasMgr::CreateGuidePanel() {
    engine::Node* parent = TopPanelParent ? TopPanelParent : node();
    engine::Node* created = engine::Resources::Instantiate("panel/GuidePanel", parent);
    if (!created) {
        engine::Log::Error("CanvasMgr: no panel asset panel/GuidePanel; tutorial steps show nothing");
        return nullptr;
    }
    auto* guide = created->GetComponent<GuidePanel>();
    if (!guide) {
        engine::Log::Error("CanvasMgr: panel/GuidePanel has no GuidePanel component");
        engine::Node::Destroy(created);
        return nullptr;
    }
    guide->SetCanvasMgr(this);
    guidePanel_ = guide->handle<GuidePanel>();
    return guide;
}

void CanvasMgr::CloseGuidePanel() {
    GuidePanel* guide = guidePanel_.get();
    if (!guide) return;
    guide->CompleteGuide();
    guide->ClosePanel();
}

GuidePanel* CanvasMgr::GetGuidePanel() const { return guidePanel_.get(); }

bool CanvasMgr::GuidePanelStatus() const {
    const GuidePanel* guide = guidePanel_.get();
    return guide && guide->node()->activeInHierarchy() && !guide->StandsAside();
}

void CanvasMgr::GuideInit() {
    if (!RecordOf(Player().OperateData).firstCanvas) return;
    Run(guideHooks_.setLoginBtnStatus);
    ShowTopMask();
    ExtendTools::SetTimeOut(this, [this] {
        HideTopMask();
        GuideItemConfigs& row = GuideData.List[0];
        engine::Node* play = guideHooks_.playButton ? guideHooks_.playButton() : nullptr;
        if (play && PrefabParent) {
            const engine::Vec3 p = PrefabParent->InverseTransformPoint(play->position());
            row.UpTransfrom = play->handle();
            row.StartArrowPosition = {p.x, p.y + kPlayArrowStart, 0};
            row.FinishArrowPosition = {p.x, p.y + kPlayArrowFinish, 0};
        } else {
            engine::Log::Warning("CanvasMgr: no play button to point step 0 at; the step shows as its row stands");
        }
        ShowGuidePanel(0, row);
    }, kGuideInitDelay);
}

// --- the dialogue panel

void CanvasMgr::ShowDialoguePanel(std::vector<PlotDialogueEdit> list, bool isJump, std::function<void(bool)> call) {
    ShowPanel("DialoguePanel", [list = std::move(list), isJump, call = std::move(call)](BasePanel* panel) {
        auto* dialogue = dynamic_cast<DialoguePanel*>(panel);
        if (!dialogue) {
            engine::Log::Error("CanvasMgr: panel/DialoguePanel is not a dialogue panel");
            return;
        }
        dialogue->Init(std::any(list));
        dialogue->DataInit(call, isJump);
    });
}

void CanvasMgr::UpdateDownSpeed() {
    InterfaceDown* widget = InterfaceDown::getInstance();
    if (!widget || !widget->IsShown()) return;
    widget->UpdateSpeed(downSpeed_.Next(NetworkMgr::getInstance()->BytesCount));
}

}  // namespace game
