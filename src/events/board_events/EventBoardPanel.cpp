/*
 * Runs one event's board: AwakeInit turns the saved records into pooled pieces, Init readies the
 * board at each opening, Update ticks the pieces, and ClosePanel writes them back and saves.
 * `Pieces` maps each taken cell to its piece and is the live state; the player's PieceDataList is
 * a copy that ApplicationPause rebuilds from it. The order strip, the details strip and the guides
 * plug into the slots of `parts`, and an unfilled slot is skipped. Changes to the map should go
 * through CreatePiece and DeleteIndex, which also see to saving and producers.
 */
#include "events/board_events/EventBoardPanel.h"

#include "board/CheckerboardPanel.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardGrid.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardGuides.h"
#include "events/board_events/EventDetailsStrip.h"
#include "events/board_events/EventRanking.h"
#include "events/board_events/EventOrders.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventTaskStrip.h"
#include "events/board_events/EventPieceFactory.h"
#include "events/board_events/EventProducer.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/RewardFlights.h"
#include "ui/Transition.h"

namespace game {
namespace {

constexpr int kDescRow = 25;

using engine::FindInWorld;

}  // namespace

EventBoardPanel::EventBoardPanel(const BoardEventRow& spec) : spec_(&spec) {}

const PartTable<EventBoardPanel>& EventBoardPanel::Parts() {
    using P = EventBoardPanel;
    // Built at the first call and shared by all event boards; FindSceneObjects binds it to each
    // board's own nodes.
    static const PartTable<P> table(
        "EventBoardPanel",
        {NodePart("bg/PieceParent", &P::PieceParent), NodePart("bg/PieceParent/Choose", &P::Choose),
         NodePart("bg/PopParent", &P::PopParent), NodePart("bg/PopText", &P::PopText), PathPart<P>("bg/home"),
         PathPart<P>("bg/tip"), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn),
         ButtonPart("bg/home", &P::OnClickedHomeBtn)});
    return table;
}

// Rows are compared by address, so callers must pass the row from the table, not a copy. Inactive
// boards are searched too.
EventBoardPanel* EventBoardPanel::Find(const BoardEventRow& spec) {
    for (const auto& root : engine::World::Get().roots())
        for (EventBoardPanel* panel : root->GetComponentsInChildren<EventBoardPanel>(true))
            if (&panel->spec() == &spec) return panel;
    return nullptr;
}

// A reference into the player's live data, so writes through it change what the next save stores.
AliceData& EventBoardPanel::Record() const { return spec_->Data(Player()); }

const MergeItemInfoExcelItem* EventBoardPanel::Row(int itemId) const {
    return tables_ ? tables_->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
}

const MergeItemInfoExcelItem* EventBoardPanel::Row(int mergeType, int level) const {
    if (!tables_) return nullptr;
    // The first row with this type and level wins; null means the type has no such level.
    for (const MergeItemInfoExcelItem& row : tables_->MergeItemInfoExcelData.items)
        if (row.MergeType == mergeType && row.Level == level) return &row;
    return nullptr;
}

std::string EventBoardPanel::Language(int row) const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->LanguageText(row) : std::string();
}

PieceData EventBoardPanel::NewRecord(int itemId) const {
    const MergeItemInfoExcelItem* row = Row(itemId);
    if (row) return EventPieceFactory::Make(*spec_, *row, EventBoardClock::Now());
    // An unknown item still gives a record, with only the id set. CreatePiece refuses it later,
    // since it looks the same row up.
    PieceData data;
    data.ItemId = itemId;
    return data;
}

// --- building and opening

void EventBoardPanel::FindSceneObjects() {
    Parts().Bind(*this, *node());
    // Only what is still missing is looked up, so Init may call this again without replacing
    // tables or pool.
    if (!tables_ && canvasMgr()) tables_ = canvasMgr()->GetGameDataMgr();
    if (!pool_) pool_ = FindInWorld<PoolMgr>();
    if (!pool_) {
        // No pool in the world: the board makes its own under its node, and only this one needs
        // Init here.
        pool_ = node()->AddChild("PoolMgr")->AddComponent<PoolMgr>();
        pool_->Init();
    }
}

void EventBoardPanel::AwakeInit() {
    // Order matters: the pool must exist before pieces are drawn from it, and the strips and
    // guides must have filled their slots before CreateAllPiece makes pieces that use them.
    FindSceneObjects();
    pool_->CreatePool(spec_->piecePool, kPoolSize);
    EventTaskStrip::Install(*this);
    EventDetailsStrip::Install(*this);
    EventBoardGuides::Install(*this);
    BottomInit();
    CreateAllPiece();
}

RewardFlights* EventBoardPanel::Flights() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
}

EventIconFlight::Space EventBoardPanel::FlightSpace() {
    CanvasMgr* mgr = canvasMgr();
    // Flying icons go under the canvas's prefab layer, or under the board itself when there is
    // none.
    return {Pool(), mgr && mgr->PrefabParent ? mgr->PrefabParent : node(), CanvasSize()};
}

engine::Vec2 EventBoardPanel::CanvasSize() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920};
}

// The event boards stand lower than the main board: the home button and the info plate go with
// the item strip under the board, where the main board's rule would lay them over its last row.
void EventBoardPanel::BottomInit() {
    const engine::Vec2 size = CanvasSize();
    const float k = size.y <= 1624 ? 0.6f : 1.2f;
    const engine::Node* strip = node()->Find("bg/Strip");
    // The formula serves only boards without a strip. A height of 1920 gives 120 - 960 + 296 x 1.2
    // = -484.8; a height of 1624 gives -692.
    const float y = strip ? strip->localPosition().y : 120 - size.y / 2 - (1624 - size.y) * k;
    // The button keeps 65 from the left edge: at width 1080 its x is 65 - 540 = -475.
    if (engine::Node* home = node()->Find("bg/home")) home->SetLocalPosition({65 - size.x / 2, y, 0});
    if (engine::Node* tip = node()->Find("bg/tip")) tip->SetLocalPosition({0, y, 0});
}

// A saved record outside the board, on a taken cell or of an item the table lacks is dropped.
bool EventBoardPanel::Placeable(const PieceData& record, std::vector<bool>& taken) const {
    const char* fault = nullptr;
    // The range test must come first, as the next one indexes `taken` with the cell.
    if (!EventPieceMap::Valid(record.Index)) fault = "lies outside the board";
    else if (taken[record.Index]) fault = "stands on a taken cell";
    else if (!Row(record.ItemId)) fault = "names an item the merge table lacks";
    if (fault) {
        engine::Log::Error(spec_->panel, ": a saved piece (item ", record.ItemId, ", cell ", record.Index, ") ", fault,
                           "; it is dropped");
        return false;
    }
    // Marked only for an accepted record, so one with an unknown item does not keep a good record
    // off the same cell. Of two good records on one cell the first stays.
    taken[record.Index] = true;
    return true;
}

void EventBoardPanel::CreateAllPiece() {
    // A copy, because ApplicationPause replaces this list and must not do so under the loop.
    const std::vector<PieceData> saved = Record().PieceDataList;
    std::vector<bool> taken(EventPieceMap::kCells, false);
    bool dropped = false;
    for (const PieceData& record : saved) {
        if (!Placeable(record, taken)) {
            dropped = true;
            continue;
        }
        // With isOut false the piece goes exactly onto its saved cell, without animation and
        // without a write-back for each piece.
        CreatePiece(record, record.Index, false, false, -1);
    }
    // Writes the board back at once, so dropped records leave the player's list as well.
    if (dropped) ApplicationPause();
    // Waits until all pieces are placed; a producer running earlier could put its output on a cell
    // a saved piece still needs.
    CheckAuto();
}

void EventBoardPanel::Init(const std::any&) {
    if (!PieceParent) FindSceneObjects();
    // A negative index also clears the details strip, so this has to come before the default text
    // is put on it.
    SetChooseIndex(-1);
    // The default description goes on the details strip, the one place that shows it.
    if (EventDetailsStrip* strip = EventDetailsStrip::Of(*this); strip && canvasMgr())
        strip->DescInit(canvasMgr()->LanguageText(kDescRow), strip->shown.Buttons(), 0);
    ChooseIndex = -1;
    // The order strip is set up before the counts are checked against it, and the guides come last
    // because PeakGuideInit looks for the ranking card at once.
    if (parts.stripInit) parts.stripInit();
    AppearNewPieceCheck();
    if (parts.openGuide) parts.openGuide();
    Interface* hud = Interface::getInstance();
    if (hud && spec_->easterRules) hud->ActivityEnergyInit();
    // ClosePanel sets this back to false; the two calls form a pair around the time the board is
    // open.
    if (hud) hud->SetActivityOrEnergy(true);
}

// --- pieces

engine::Vec3 EventBoardPanel::IndexChangePosition(int index) { return EventBoardGrid::Centre(index); }

// Adds only the piece layer's offset, so it holds for a layer that is neither scaled nor turned.
engine::Vec3 EventBoardPanel::PanelPosition(int index) const {
    const engine::Vec3 c = IndexChangePosition(index);
    const engine::Vec3 layer = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    return {c.x + layer.x, c.y + layer.y, 0};
}

// Picks the cell in this order: a customIndex of 0 or more wins, then with isOut the free cell
// nearest to `index`, else `index` itself. Returns null, with the board unchanged, when the piece
// cannot be placed.
EventPiece* EventBoardPanel::CreatePiece(const PieceData& info, int index, bool isOut, bool isChest, int customIndex) {
    int cell = index;
    if (customIndex >= 0) cell = customIndex;
    else if (isOut) cell = BackClosestIndex(EventBoardGrid::Column(index), EventBoardGrid::Row(index), -1, false);
    const MergeItemInfoExcelItem* row = Row(info.ItemId);
    if (!row || !EventPieceMap::Valid(cell) || Pieces.Contains(cell)) {
        engine::Log::Error(spec_->panel, ": item ", info.ItemId, " cannot go to cell ", cell, "; it is left out");
        return nullptr;
    }
    PieceData record = info;
    // The record must carry the final cell: the saved list has no other note of where a piece
    // stands.
    record.Index = cell;
    if (record.Status == PieceState::Normal)
        UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(row->MergeType), row->Level);
    engine::Node* made = pool_ ? pool_->GetPool(spec_->piecePool) : nullptr;
    EventPiece* piece = made ? made->GetComponent<EventPiece>() : nullptr;
    if (!piece) {
        engine::Log::Error(spec_->panel, ": the piece pool gave no piece; item ", info.ItemId, " is left out");
        return nullptr;
    }
    made->SetActive(true);
    made->SetParent(PieceParent ? PieceParent : node(), false);
    piece->Init(record, *row, *this);
    // Added after Init, so code that Init runs does not yet find this piece in the map.
    Pieces.Add(cell, piece);
    // Pieces restored or placed directly end here; only an output flies in, is checked against the
    // orders and is written back.
    if (!isOut) {
        piece->GenerateFinish();
        return piece;
    }
    // An output flies from the chest icon only when that slot is filled; otherwise it starts at
    // the cell that produced it.
    const bool fromChest = isChest && parts.chestIconPosition;
    piece->OutputAnimation(fromChest ? parts.chestIconPosition() : IndexChangePosition(index));
    AppearNewPieceCheck();
    ApplicationPause();
    return piece;
}

int EventBoardPanel::BackClosestIndex(int ix, int iy, int index, bool isContain) const {
    return EventBoardGrid::BackClosestIndex(Pieces, ix, iy, index, isContain);
}

engine::Vec3 EventBoardPanel::BackPiecePosition(engine::Vec2 screen) const {
    if (!PieceParent) return {screen.x, screen.y, 0};
    // The screen point is used as a world point and turned into the piece layer's space.
    engine::Vec3 local = PieceParent->InverseTransformPoint({screen.x, screen.y, 0});
    local.z = 0;
    return local;
}

void EventBoardPanel::CheckAuto() {
    for (const int cell : Pieces.Keys()) {
        // Asked again before each piece, because the output of the one before may have changed the
        // board.
        if (!IsCreatePiece()) return;
        if (EventPiece* p = Pieces.Find(cell)) EventProducer::CheckAutoOutput(*p);
    }
}

void EventBoardPanel::AppearNewPieceCheck() {
    if (!parts.checkTask) return;
    parts.checkTask(EventOrders::Counts(*this));
}

void EventBoardPanel::TaskListInit(const std::vector<int>& targetIds) { TaskList = targetIds; }

// Takes the piece out of the map only; destroying it is up to the caller. The freed cell may be
// filled at once by CheckAuto. Passing false for `state` lets a caller that removes several pieces
// check the orders once at the end.
void EventBoardPanel::DeleteIndex(int index, bool state) {
    Pieces.Remove(index);
    CheckAuto();
    ApplicationPause();
    if (state) AppearNewPieceCheck();
}

// Removes one piece for each entry, so an id listed twice takes two pieces, and an id with no
// fitting piece is passed over.
void EventBoardPanel::DestroyPiece(const std::vector<int>& list, engine::Vec3 p) {
    for (const int itemId : list) {
        for (const int cell : Pieces.Keys()) {
            EventPiece* piece = Pieces.Find(cell);
            const PieceState s = piece ? piece->Data.Status : PieceState::Disable;
            const bool takes = s == PieceState::Normal || (spec_->destroyTakesBurial && s == PieceState::Burial);
            if (!piece || piece->Data.ItemId != itemId || !takes) continue;
            // Position and sprite are read before the piece is destroyed, since the flight still
            // needs them afterwards.
            const engine::Vec3 from = PanelPosition(cell);
            const std::string sprite = piece->MergeInfo ? piece->MergeInfo->Icon : std::string();
            piece->Destroy();
            DeleteIndex(cell, false);
            if (cell == ChooseIndex) SetChooseIndex(-1);
            if (RewardFlights* flights = Flights()) flights->ItemBezier(from, p, sprite, 1, 0.4f, false, 0);
            // One piece per entry is enough, and the map has just changed; the next entry fetches
            // the keys anew.
            break;
        }
    }
    AppearNewPieceCheck();
}

std::vector<EventPiece*> EventBoardPanel::GetPieceItem(int itemId) const {
    std::vector<EventPiece*> found;
    for (const int cell : Pieces.Keys()) {
        EventPiece* p = Pieces.Find(cell);
        if (p && p->Data.ItemId == itemId && p->Data.Status == PieceState::Normal) found.push_back(p);
    }
    return found;
}

// One chest opens at a time.
bool EventBoardPanel::IsPieceUnlockStatus() const {
    for (const int cell : Pieces.Keys()) {
        const EventPiece* p = Pieces.Find(cell);
        // A box counts as opening while its state is Burial.
        if (p && p->Category() == PieceFunctionType::Box && p->Data.Status == PieceState::Burial) return true;
    }
    return false;
}

void EventBoardPanel::PieceAccelerate(int index) {
    const EventDetailsStrip::Wave wave = EventDetailsStrip::WaveFrom(index);
    if (CanvasMgr* mgr = canvasMgr()) {
        // Input stays masked for the wave's blocking time; the timer reaches the canvas by handle,
        // as it may be gone by then.
        mgr->ShowTopMask();
        const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
        ExtendTools::SetTimeOut(this, [held] {
            if (CanvasMgr* m = held.get()) m->HideTopMask();
        }, wave.block);
    }
    for (const int cell : Pieces.Keys()) {
        if (cell == index) continue;
        EventPiece* p = Pieces.Find(cell);
        // Disabled and boxed pieces take no part; the others start after a delay worked out from
        // the two cells.
        if (!p || p->Data.Status == PieceState::Disable || p->Data.Status == PieceState::Boxed) continue;
        p->AccelerateEffect(EventDetailsStrip::WaveDelay(index, cell));
    }
    // Fetched before DeleteIndex, which removes it from the map; afterwards it could not be found
    // to be destroyed.
    EventPiece* prop = Pieces.Find(index);
    DeleteIndex(index, true);
    SetChooseIndex(-1);
    if (!prop) return;
    prop->RemoveEffect(EventPieceEffect::ResMaxLevel);
    prop->Destroy();
}

// --- per frame and write-back

void EventBoardPanel::Update() {
    const GameMgr* director = GameMgr::getInstance();
    // Without a director the board keeps running; a hidden board does no work at all.
    if ((director && !director->IsUpdateWholeTime) || !node()->activeInHierarchy()) return;
    const int now = EventBoardClock::Now();
    // A snapshot, since a piece's update may add or remove others. Each cell is looked up again,
    // and a piece added now is first ticked in the next frame.
    const std::vector<int> keys = Pieces.Keys();
    for (const int cell : keys)
        if (EventPiece* p = Pieces.Find(cell)) p->ItemUpdate(now, TaskList);
    // Counts only frames in which the board ran. With a kSlowFrames of 30 the slow work would come
    // on the 30th such frame, then on the 60th.
    if (++TargetCount < kSlowFrames) return;
    TargetCount = 0;
    RunSlowWork(now, keys);
}

// The records change inside the pieces, so the slow tick also writes the board back.
void EventBoardPanel::RunSlowWork(int now, const std::vector<int>& keys) {
    if (parts.updateTime) parts.updateTime(now);
    for (const int cell : keys)
        if (EventPiece* p = Pieces.Find(cell)) EventProducer::UpdateOutputCount(*p, now);
    ApplicationPause();
}

// Rebuilds the player's list from the map, in memory only; ClosePanel is where the save follows.
// The map's keys are not written, so each piece's Data.Index must match its cell.
void EventBoardPanel::ApplicationPause() {
    std::vector<PieceData> list;
    list.reserve(Pieces.Count());
    for (const int cell : Pieces.Keys())
        if (const EventPiece* p = Pieces.Find(cell)) list.push_back(p->Data);
    Record().PieceDataList = std::move(list);
}

void EventBoardPanel::OnApplicationPause(bool paused) {
    // A hidden board leaves the record alone, so that it does not overwrite it with its own
    // pieces.
    if (paused && node()->activeInHierarchy()) ApplicationPause();
}

// --- selection

void EventBoardPanel::SetChooseIndex(int value) {
    ChooseIndex = value;
    // Zero or more puts the frame on that cell; a negative value hides it and, below, empties the
    // details strip.
    if (Choose) {
        Choose->SetActive(value >= 0);
        if (value >= 0) Choose->SetLocalPosition(IndexChangePosition(value));
    }
    if (value < 0)
        if (EventDetailsStrip* strip = EventDetailsStrip::Of(*this)) strip->Clear();
}

void EventBoardPanel::SetChooseStatus(bool value) {
    // Has no effect without a chosen cell, so the frame cannot show up at an old position.
    if (Choose && ChooseIndex >= 0) Choose->SetActive(value);
}

void EventBoardPanel::ChoooseAnimation(int index) {
    SetChooseIndex(index);
    SetChooseStatus(true);
}

void EventBoardPanel::BtnInit(EventPiece* piece) {
    if (parts.btnInit) parts.btnInit(piece);
}

void EventBoardPanel::PieceBeginDrag(int index) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    // An empty cell passes null on, so the btnInit slot has to accept it.
    BtnInit(Pieces.Find(index));
}

void EventBoardPanel::PlayReduceEffect(int index) {
    if (EventPiece* p = Pieces.Find(index)) p->ReduceEffect();
}

void EventBoardPanel::RemoveReduceEffect(int index) {
    if (EventPiece* p = Pieces.Find(index)) p->AmplifyEffect();
}

void EventBoardPanel::ShowCheckerboardText(engine::Vec3 at, CheckerboardPanelTextType type) {
    if (parts.hint) parts.hint(at, type);
}

// --- leaving

void EventBoardPanel::ClosePanel() {
    // Must come before the save below, which would otherwise store the list from the last
    // write-back.
    ApplicationPause();
    // The loop runs over a copy because destroying a child changes the list. Tweens are stopped
    // first, so that none goes on with a destroyed node.
    if (PopParent)
        for (const auto& child : std::vector(PopParent->children())) {
            engine::Tweens::Kill(child.get());
            engine::Node::DestroyImmediate(child.get());
        }
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->RemoveBulletBox(spec_->panel);
    if (mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    PlayerDataManager::Save();
    if (Interface* hud = Interface::getInstance()) hud->SetActivityOrEnergy(false);
}

// The state is written and saved at once, while the node is hidden only when the animation ends.
// `next` decides whether the Next_Call entry is removed then; NoNextCloseBtn leaves it.
void EventBoardPanel::Close(bool next) {
    ClosePanel();
    const engine::Handle<EventBoardPanel> self = handle<EventBoardPanel>();
    HideAni([self, next] {
        EventBoardPanel* panel = self.get();
        if (!panel) return;
        panel->DisableInit();
        panel->node()->SetActive(false);
        if (CanvasMgr* mgr = panel->canvasMgr(); mgr && next) mgr->RemoveBulletBox("Next_Call");
    });
}

void EventBoardPanel::OnClickedCloseBtn() { Close(true); }

void EventBoardPanel::NoNextCloseBtn() { Close(false); }

void EventBoardPanel::OnClickedHomeBtn() {
    CanvasMgr* mgr = canvasMgr();
    engine::Node* wipe = mgr ? NodeLookup::NodeAt(*mgr->node(), "Transition", "CanvasMgr") : nullptr;
    Transition* transition = wipe ? wipe->GetComponent<Transition>() : nullptr;
    const engine::Handle<EventBoardPanel> self = handle<EventBoardPanel>();
    auto close = [self] {
        if (EventBoardPanel* panel = self.get()) panel->OnClickedCloseBtn();
    };
    // Without a wipe the board closes directly; with one, closing is passed on as its callback, so
    // the button works either way.
    if (!transition) return close();
    transition->Show(false, close, nullptr, spec_->boardType);
}

void EventBoardPanel::OnClickedQuitBtn() {
    OnClickedCloseBtn();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCheckerboardPanel("");
}

// The event's own panels open over the board, which stays open.
void EventBoardPanel::OpenOver(const std::string& what) {
    // A row named Alice with "Gift" asks for ShowAliceGiftPanel, so the panel's registered name
    // has to follow the same pattern.
    if (CanvasMgr* mgr = canvasMgr()) EventOpeners::Open(*mgr, "Show" + spec_->name + what + "Panel", {}, nullptr);
}

void EventBoardPanel::OnClickedExchangeBtn() { OpenOver("Exchange"); }

void EventBoardPanel::OnClickedRankBtn() {
    // Goes through EventRanking and not OpenOver, because the ranking has more than one view to
    // choose from.
    if (CanvasMgr* mgr = canvasMgr()) EventRanking::ShowRankPanel(*spec_, *mgr);
}

void EventBoardPanel::OnClickedGiftBtn() { OpenOver("Gift"); }

void EventBoardPanel::OnClickedPickBtn() { OpenOver("Pick"); }

}  // namespace game
