#include "game/PanelOpeners.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "board/CheckerboardPanel.h"
#include "core/ConfigAsset.h"
#include "core/InitSceneInfo.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "core/schedule/FindInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "events/find/SeekRules.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpenerList.h"
#include "ui/EventOpeners.h"
#include "story/CanvasPlotMode.h"
#include "story/MissionPlotEdit.h"
#include "hud/Interface.h"
#include "hud/account/AccountOpeners.h"
#include "ui/GuidePanel.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/SkinPanel.h"
#include "town/SpineItem.h"
#include "ui/InfoPanel.h"
#include "ui/PanelParts.h"
#include "ui/PopUpPump.h"

namespace game {
namespace {

enum class Arg { None, Bool, Int, Float };

struct Opener {
    Arg arg = Arg::None;
    std::function<void(CanvasMgr&, bool, int, float)> open;
    bool later = false;  // the panel is made later: behind the wipe, or once the server has answered
};

template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseBool(const std::string& text, bool& out) {
    if (text == "true" || text == "1") out = true;
    else if (text == "false" || text == "0") out = false;
    else return false;
    return true;
}

// As a long press on the standing item does: the camera flies to the item's own framing.
void ShowSkinPanelOnItem(CanvasMgr& mgr, int itemId) {
    const BuildMgr* build = BuildMgr::getInstance();
    const BuildItemMgr* item = build ? build->GetBuildItemData(itemId) : nullptr;
    if (!item) return engine::Log::Error("PanelOpeners: no town item ", itemId, " stands; the skin panel stays shut");
    SkinPanel::Show(mgr, true, nullptr, itemId, {item->FocusPos.x, item->FocusPos.y, 0}, item->FieldOfView);
}

// The first standing town item a long press opens the skins of.
std::string StandingItem() {
    const BuildMgr* build = BuildMgr::getInstance();
    if (build)
        for (const auto& [itemId, item] : build->Nodes)
            if (const SpineItem* spine = item ? item->node()->GetComponentInChildren<SpineItem>(true) : nullptr)
                if (spine->MayChangeSkin(itemId)) return std::to_string(itemId);
    return {};
}

// As the story's plot shows it: the lines of the plot's first dialogue step, the HUD down (as
// the plot puts it) until the dialogue closes.
void ShowPlotDialogue(CanvasMgr& mgr, int plotId) {
    const std::string path = "plot/" + std::to_string(plotId);
    const auto plot = engine::Resources::Exists(path) ? engine::Resources::LoadPrefab(path) : nullptr;
    const MissionPlotEdit* edit = plot ? plot->GetComponent<MissionPlotEdit>() : nullptr;
    if (!edit) return engine::Log::Error("PanelOpeners: no plot ", plotId, "; the dialogue stays shut");
    for (const auto* list : {&edit->Begin, &edit->Finish})
        for (const PlotEdit& step : *list)
            if (step.IsDialogue && !step.Dialogue.empty()) {
                if (Interface* hud = Interface::getInstance()) hud->HideNodeAnimation(nullptr);
                return mgr.ShowDialoguePanel(step.Dialogue, false, [](bool) {
                    if (Interface* hud = Interface::getInstance()) hud->ShowNodeAnimation(nullptr, false);
                });
            }
    engine::Log::Error("PanelOpeners: plot ", plotId, " has no dialogue; the dialogue stays shut");
}

// The story's opening plot speaks.
constexpr int kSpeakingPlot = 6000;

Opener Plain(const char* name) {
    return {Arg::None, [name](CanvasMgr& m, bool, int, float) { m.ShowPlainPanel(name); }};
}

const std::map<std::string, Opener>& Table() {
    static const std::map<std::string, Opener> table = [] {
        std::map<std::string, Opener> t;
        for (const char* name : {"StoreDoublePanel", "KnapsackPanel", "AtlasPanel", "NotEnoughEnergyPanel", "HeadPanel",
                                 "LanguagePanel", "MoreGamePanel", "NovicePanel", "SpecialPanel", "SpecialCompletePanel",
                                 "UpdatePanel", "RestorePanel", "EvaluatePanel", "QuestionPanel", "BoostPanel",
                                 "StrengthPackPanel", "ExchangeCodePanel", "LogoffPanel", "SignPanel"})
            t[name] = Plain(name);
        t["UpgradePanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.ShowUpgradePanel(); }};
        t["MissionPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.ShowMissionPanel(); }};
        t["MissionEditPanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) {
            CanvasPlotMode(m).ShowMissionEditPanel(i, nullptr);
        }};
        t["SettingPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.ShowSettingPanel(); }};
        t["DayPickPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.ShowDayPickPanel(); }};
        t["LimitedPickPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.ShowLimitedPickPanel(); }};
        t["BuyMagnifierPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) {
            m.ShowBuyMagnifierPanel(MagnifierType::SeekPanel, nullptr);
        }};
        t["StorePanel"] = {Arg::Bool, [](CanvasMgr& m, bool b, int, float) { m.ShowStorePanel(b); }};
        t["LoginPanel"] = {Arg::Bool, [](CanvasMgr& m, bool b, int, float) { m.ShowLoginPanel(b); }};
        t["LevelPanel"] = {Arg::Float, [](CanvasMgr& m, bool, int, float f) { m.ShowLevelPanel(f); }};
        t["NotEnoughDiamondPanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { m.ShowNotEnoughDiamondPanel(i); }};
        t["CheckerboardPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.ShowCheckerboardPanel(""); }, true};
        t["PhotoPanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { m.ShowPhotoPanel(i); }};
        t["ReplacementPanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) {
            m.ShowReplacementPanel(static_cast<CharacterType>(i));
        }};
        t["SkinPanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { ShowSkinPanelOnItem(m, i); }};
        t["InfoPanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { InfoPanel::Show(m, i, 1); }};
        t["GuidePanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { m.ShowGuidePanel(i); }};
        t["MailPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { AccountOpeners::ShowMailPanel(m); }, true};
        t["WorldRankPanel"] = {Arg::None, [](CanvasMgr& m, bool, int, float) { AccountOpeners::ShowWorldRankPanel(m); }, true};
        t["DialoguePanel"] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { ShowPlotDialogue(m, i); }};
        for (const auto& [name, runner] : EventOpeners::RunnerOpeners())
            t[name] = {Arg::None, [open = runner.open](CanvasMgr& m, bool, int, float) { open(m); }, runner.later};
        for (const auto& [name, open] : EventOpeners::RunnerNumberOpeners())
            t[name] = {Arg::Int, [open = open](CanvasMgr& m, bool, int i, float) { open(m, i); }};
        // The event openers that take a flag or a number, their close calls left out.
#define MG_RUNNER_FLAG(name, arg) t[std::string(#name).substr(4)] = {Arg::Bool, [](CanvasMgr& m, bool b, int, float) { m.name(b); }};
#define MG_RUNNER_INT(name, arg) t[std::string(#name).substr(4)] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { m.name(i); }};
#define MG_RUNNER_FLAG_CALL(name, arg) t[std::string(#name).substr(4)] = {Arg::Bool, [](CanvasMgr& m, bool b, int, float) { m.name(b, nullptr); }};
#define MG_RUNNER_INT_CALL(name, arg) t[std::string(#name).substr(4)] = {Arg::Int, [](CanvasMgr& m, bool, int i, float) { m.name(i, nullptr); }};
#define MG_RUNNER_CALL(name) t[std::string(#name).substr(4)] = {Arg::None, [](CanvasMgr& m, bool, int, float) { m.name(nullptr); }};
        MG_EVENT_OPENERS_FLAG(MG_RUNNER_FLAG)
        MG_EVENT_OPENERS_INT(MG_RUNNER_INT)
        MG_EVENT_OPENERS_FLAG_CALL(MG_RUNNER_FLAG_CALL)
        MG_EVENT_OPENERS_INT_CALL(MG_RUNNER_INT_CALL)
        MG_EVENT_OPENERS_CALL(MG_RUNNER_CALL)
#undef MG_RUNNER_FLAG
#undef MG_RUNNER_INT
#undef MG_RUNNER_FLAG_CALL
#undef MG_RUNNER_INT_CALL
#undef MG_RUNNER_CALL
        for (const auto& plain : EventOpeners::PlainOpeners()) {
            if (EventOpeners::RunnerOpeners().count(plain.first)) continue;  // the runner's own opener stands
            const bool wipe = EventOpeners::Find(plain.first).before == EventOpeners::Before::Wipe;
            t[plain.first] = {Arg::None, [open = plain.second](CanvasMgr& m, bool, int, float) { (m.*open)(); }, wipe};
        }
        return t;
    }();
    return table;
}

// The argument a caller hands the opener in the running game, where its kind alone does not
// say what fits (a standing town item, a scene that exists).
const std::map<std::string, std::function<std::string()>>& Examples() {
    static const std::map<std::string, std::function<std::string()>> examples = {
        {"SkinPanel", &StandingItem},
        // An item of the main board, as a tap on it opens its chain: one that a producer makes,
        // so its sources show too, else the first (of the first board before the board has been laid).
        {"InfoPanel", [] {
             const CanvasMgr* mgr = CanvasMgr::getInstance();
             const auto made = [mgr](const auto& pieces) {
                 for (const auto& piece : pieces)
                     if (const MergeItemInfoExcelItem* row = PanelParts::Row(mgr, piece.ItemId))
                         if (!InfoPanel::SourcesOf(mgr, row->MergeType, 1).empty()) return std::to_string(piece.ItemId);
                 return pieces.empty() ? std::string() : std::to_string(pieces.front().ItemId);
             };
             const auto& board = Player().PieceDataList;
             return board.empty() ? made(LoadConfigAsset<InitSceneInfo>("configs/initScene").list) : made(board);
         }},
        {"DialoguePanel", [] { return std::to_string(kSpeakingPlot); }},
        // The event's panel as its HUD button opens it while the event runs; its end view comes
        // only once the event is over.
        {"BaileyPanel", [] { return std::string("false"); }},
        // The duel's ladder as its HUD button opens it; after a duel it comes up under what it paid.
        {"PushingPointPanel", [] { return std::string("false"); }},
        // The hidden-object scene as the Find event's panel opens it, else the story's.
        {"SeekPanel", [] {
             const GameMgr* director = GameMgr::getInstance();
             const bool open = director && director->FindData && NetworkMgr::GetTime() < director->FindData->End;
             return std::to_string(open ? director->FindData->ItemId : SeekRules::kStoryScene);
         }},
    };
    return examples;
}

bool ReadArg(const Opener& opener, const std::string& arg, bool& b, int& i, float& f) {
    switch (opener.arg) {
        case Arg::None: return arg.empty();
        case Arg::Bool: return ParseBool(arg, b);
        case Arg::Int: return ParseWhole(arg, i);
        case Arg::Float: return ParseWhole(arg, f);
    }
    return false;
}

const char* ArgName(Arg arg) {
    switch (arg) {
        case Arg::None: return "no argument";
        case Arg::Bool: return "true or false";
        case Arg::Int: return "a whole number";
        case Arg::Float: return "a number";
    }
    return "";
}

}  // namespace

bool PanelOpeners::Open(const std::string& name, const std::string& arg, std::string& error) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) {
        error = "no game canvas (the game scene is not running)";
        return false;
    }
    return Open(*mgr, name, arg, error);
}

bool PanelOpeners::Open(CanvasMgr& mgr, const std::string& name, const std::string& arg, std::string& error) {
    const auto it = Table().find(name);
    if (it == Table().end()) {
        error = "no opener for " + name;
        return false;
    }
    bool b = false;
    int i = 0;
    float f = 0;
    if (!ReadArg(it->second, arg, b, i, f)) {
        error = name + " takes " + ArgName(it->second.arg);
        return false;
    }
    it->second.open(mgr, b, i, f);
    if (it->second.later) return true;
    // The tutorial overlay lives outside the panel cache.
    const bool made = name == "GuidePanel" ? mgr.GetGuidePanel() != nullptr : mgr.GetPanel(name) != nullptr;
    if (made) return true;
    error = "panel " + name + " could not be made (see the log)";
    return false;
}

bool PanelOpeners::Close(const std::string& name, Step step, std::string& error) {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // The tutorial overlay lives outside the panel cache and closes by its guided tap only.
    if (const GuidePanel* guide = mgr && name == "GuidePanel" ? mgr->GetGuidePanel() : nullptr) {
        const bool shown = guide->node()->activeInHierarchy();
        if (step == Step::Force && shown) guide->node()->SetActive(false);
        return step == Step::Ask ? shown : true;
    }
    if (mgr && name == "*") {
        // Every open panel but the main board: the screen as a player who closed them sees it.
        bool any = false;
        for (const auto& [shown, panel] : mgr->GetAllPanel()) {
            if (!panel->node()->activeInHierarchy() || shown == CanvasMgr::kCheckerboardPanel) continue;
            any = true;
            if (step == Step::Press) panel->OnClickedCloseBtn();
            if (step == Step::Force) {
                panel->node()->SetActive(false);
                mgr->DisablePanelInit(shown);
            }
        }
        // A pop-up still on its way is waited for too, so the screen stays clear once cleared.
        if (step == Step::Ask && !any)
            if (const PopUpPump* pump = PopUpPump::Of(*mgr)) any = pump->Due(*mgr);
        return step == Step::Ask ? any : true;
    }
    BasePanel* panel = mgr ? mgr->GetPanel(name) : nullptr;
    const bool open = panel && panel->node()->activeInHierarchy();
    if (step == Step::Ask) return open;
    if (!open) {
        error = "no open panel " + name;
        return step == Step::Force;
    }
    if (step == Step::Press) {
        // The main board has no close button of its own: it leaves as its home button has it.
        if (auto* board = dynamic_cast<CheckerboardPanel*>(panel)) board->ClosePanel();
        else panel->OnClickedCloseBtn();
        return true;
    }
    panel->node()->SetActive(false);
    mgr->DisablePanelInit(name);
    return true;
}

std::vector<std::string> PanelOpeners::List() {
    std::vector<std::string> list;
    for (const auto& [name, opener] : Table()) {
        static const char* const kinds[] = {"none", "bool", "int", "number"};
        const auto known = Examples().find(name);
        const std::string example = known == Examples().end() ? std::string() : known->second();
        list.push_back(name + " " + kinds[static_cast<int>(opener.arg)] + (example.empty() ? "" : " " + example));
    }
    return list;
}

std::vector<std::string> PanelOpeners::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Table()) names.push_back(entry.first);
    return names;
}

}  // namespace game
