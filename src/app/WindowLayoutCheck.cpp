#include "app/WindowLayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Clipper.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"
#include "engine/TextLayout.h"
#include "engine/UiRaycaster.h"
#include "engine/World.h"

namespace app {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

constexpr float kSlack = 2;              // pixels a rect may pass an edge by
constexpr float kShown = 0.05f;          // alpha under which a graphic counts as not drawn
constexpr int kGrid = 24;                // pixels between the points probed for taps
constexpr float kSameFamily = 80;        // RGB distance under which two colours read as one
constexpr float kBlankSide = 12;         // pixels: smaller white boxes are lines and dots

// Dialogs that go away by themselves or only by what they ask of the player.
const std::set<std::string>& SelfClosing() {
    static const std::set<std::string> names{
        "GuidePanel",     // the tutorial overlay: the guided tap closes it
        "DialoguePanel",  // a story line: a tap anywhere moves on
        "PhotoPanel",     // the story's picture: the plot closes it
        "MissionEditPanel",  // the story's overlay over the town: the story closes it
        "UpdatePanel",    // an update that must be taken
        "NetworkErrorPanel", "LoadingScene",
        "FishingBoxPanel",     // the caught box: a tap on it opens it
        "FishingRewardPanel",  // the catch: its one button turns to the page that collects
        "TreasuremapRewardPanel",  // the map's end: taking one of its rewards closes it
        "SkinPanel",               // the skin strip: its confirm puts the chosen skin on and closes it
        "Interface",      // the HUD is the screen under every panel
    };
    return names;
}

// HUD nodes a panel leaves live above it on purpose (docs/window.md).
const std::set<std::string>& KeptNames() {
    static const std::set<std::string> names{"TopMask", "SpecityTopMask", "Wait", "TopText", "Transition", "PrefabParent"};
    return names;
}

Rect Bounds(const Node& n) {
    engine::Vec3 c[4];
    n.GetWorldCorners(c);
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const auto& p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y), x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Area(const Rect& r) { return r.width * r.height; }

float PixelScale(const Node& n) { return (n.TransformPoint({0, 1, 0}) - n.TransformPoint({0, 0, 0})).Length(); }

bool IsUnder(const Node* n, const Node& top) {
    for (; n; n = n->parent())
        if (n == &top) return true;
    return false;
}

std::string PathOf(const Node& n, const Node& top) {
    std::string path = n.name();
    for (const Node* p = n.parent(); p && p != top.parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// A scroll view's viewport over the node: what it cuts, the player scrolls into view.
bool ScrollsUnder(const Node& mask, const Node& n) {
    for (const Node* p = &mask; p; p = p->parent())
        for (const engine::ScrollRect* s : p->GetComponents<engine::ScrollRect>())
            if (s->enabled() && s->viewport() == &mask && s->content() && IsUnder(&n, *s->content())) return true;
    return false;
}

// In a scroll view's content: what runs past the screen's edge, the player scrolls into view.
bool InScrollContent(const Node& n) {
    for (const Node* p = n.parent(); p; p = p->parent())
        for (const engine::ScrollRect* s : p->GetComponents<engine::ScrollRect>())
            if (s->enabled() && s->content() && IsUnder(&n, *s->content())) return true;
    return false;
}

// The clip every mask above the node puts on it, up to the screen; without the scroll views'
// viewports when `fixedOnly`.
Rect ClipOf(const Node& n, const Rect& screen, bool fixedOnly = false) {
    Rect clip = screen;
    for (const Node* p = n.parent(); p; p = p->parent())
        for (engine::Clipper* c : p->GetComponents<engine::Clipper>())
            if (c->enabled() && !(fixedOnly && ScrollsUnder(*p, n))) clip = Intersect(clip, Bounds(*p));
    return clip;
}

float Alpha(const engine::Graphic& g) { return g.color().a * engine::CanvasGroup::EffectiveAlpha(*g.node()); }

struct Rgb {
    float r, g, b;
};

Rgb RgbOf(engine::Color c) { return {c.r * 255, c.g * 255, c.b * 255}; }

float Distance(Rgb a, Rgb b) { return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)); }

float Luminance(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

class Checker {
public:
    Checker(const Node& panel, const FramePixels& frame)
        : panel_(panel), frame_(frame), screen_{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)} {}

    std::vector<LayoutFault> Run() {
        Order();
        for (engine::Text* t : panel_.GetComponentsInChildren<engine::Text>()) TextRules(*t);
        for (engine::Image* i : panel_.GetComponentsInChildren<engine::Image>()) ImageRules(*i);
        ButtonRules();
        InputRule();
        if (!WindowLayoutCheck::ClosesItself(panel_.name())) CloseRule();
        MaskRule();
        return std::move(faults_);
    }

private:
    void Fault(const Node& n, const char* rule, const std::string& detail) {
        const std::string path = IsUnder(&n, panel_) ? PathOf(n, panel_) : PathOf(n, *RootOf(n));
        for (const LayoutFault& f : faults_)
            if (f.node == path && f.rule == rule) return;
        faults_.push_back({path, rule, detail});
    }

    static const Node* RootOf(const Node& n) {
        const Node* r = &n;
        while (r->parent()) r = r->parent();
        return r;
    }

    // Where a graphic shows: its rect inside the masks above it; empty when it is drawn nowhere.
    Rect Shown(const engine::Graphic& g) const {
        if (!g.isActiveAndEnabled() || !(Alpha(g) > kShown)) return {};
        return Intersect(Bounds(*g.node()), ClipOf(*g.node(), screen_));
    }

    // Draw order as the window draws: canvases by sorting order, then tree order.
    void Order() {
        std::vector<std::pair<int, const engine::Graphic*>> items;
        std::function<void(const Node&, int)> walk = [&](const Node& n, int order) {
            if (!n.activeInHierarchy()) return;
            for (engine::Canvas* c : n.GetComponents<engine::Canvas>())
                if (c->enabled() && c->overrideSorting()) order = c->sortingOrder();
            for (engine::Graphic* g : n.GetComponents<engine::Graphic>()) items.push_back({order, g});
            for (const auto& ch : n.children()) walk(*ch, order);
        };
        for (engine::Canvas* c : engine::Canvas::RootCanvases()) walk(*c->node(), c->sortingOrder());
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < items.size(); ++i) drawIndex_[items[i].second] = i;
    }

    // The pixels of the frame inside a screen rect, every `step` pixels.
    std::vector<uint32_t> Pixels(const Rect& r, int step = 1) const {
        std::vector<uint32_t> out;
        const int x0 = std::max(0, static_cast<int>(std::ceil(r.x))), x1 = std::min(frame_.width, static_cast<int>(r.xMax()));
        const int y0 = std::max(0, static_cast<int>(std::ceil(r.y))), y1 = std::min(frame_.height, static_cast<int>(r.yMax()));
        for (int y = y0; y < y1; y += step)
            for (int x = x0; x < x1; x += step) out.push_back(frame_.At(x, frame_.height - 1 - y));
        return out;
    }

    // The commonest colour of the pixels, to 16 levels a channel.
    static Rgb Commonest(const std::vector<uint32_t>& pixels) {
        std::map<uint32_t, int> counts;
        for (uint32_t p : pixels) ++counts[p & 0xF0F0F0];
        uint32_t best = 0;
        int most = -1;
        for (const auto& [c, n] : counts)
            if (n > most) best = c, most = n;
        return {static_cast<float>((best >> 16) & 255) + 8, static_cast<float>((best >> 8) & 255) + 8, static_cast<float>(best & 255) + 8};
    }

    void TextRules(const engine::Text& text) {
        const Node& n = *text.node();
        std::string shown = text.text();
        shown.erase(std::remove_if(shown.begin(), shown.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; }), shown.end());
        const float alpha = Alpha(text);
        if (shown.empty() || !text.isActiveAndEnabled() || !(alpha > kShown)) return;
        const float scale = PixelScale(n);
        if (!(scale > 0)) return;
        const Rect clip = ClipOf(n, screen_);
        const Rect own = Bounds(n);
        if (Area(Intersect(own, clip)) <= 0) return;  // scrolled away or hidden by a mask
        const std::vector<engine::TextLayout::Line> lines = text.Lines();
        if (lines.empty()) return;
        const std::vector<engine::RichText::Run> runs = text.Runs();
        float smallest = 1e9f;
        for (const auto& line : lines) {
            float size = 0;
            for (const auto& span : line.spans)
                if (span.run < runs.size() && !span.text.empty()) size = std::max(size, runs[span.run].size);
            if (size > 0) smallest = std::min(smallest, size * scale);
        }
        if (smallest < WindowLayoutCheck::kMinLineHeight)
            Fault(n, "text-too-small", std::to_string(static_cast<int>(std::lround(smallest))) + " px: \"" + text.text() + "\"");
        const Rect r = n.rect();
        const float width = engine::TextLayout::Width(lines) * scale, height = engine::TextLayout::Height(lines) * scale;
        if (width > r.width * scale + kSlack || height > r.height * scale + kSlack)
            Fault(n, "text-overflows", std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height)) +
                                           " px in " + std::to_string(static_cast<int>(r.width * scale)) + "x" +
                                           std::to_string(static_cast<int>(r.height * scale)) + ": \"" + text.text() + "\"");
        // The block as drawn: the text's lines placed in its rect by its alignment.
        const float bw = std::min(width, r.width * scale), bh = std::min(height, r.height * scale);
        const Rect block{own.x + engine::AnchorFractionX(text.alignment()) * (own.width - bw),
                         own.y + (1 - engine::AnchorFractionY(text.alignment())) * (own.height - bh), bw, bh};
        const Rect seen = Intersect(block, clip);
        // A row at a scrolled list's edge is half shown until scrolled; only fixed masks cut.
        if (Area(Intersect(block, ClipOf(n, screen_, true))) + 1 < Area(Intersect(block, screen_)) * 0.9f)
            Fault(n, "text-cut", "a mask above cuts its glyphs: \"" + text.text() + "\"");
        if (Area(Intersect(block, screen_)) + 1 < Area(block) * 0.9f && !InScrollContent(n)) Fault(n, "off-screen", "the text runs off the screen: \"" + text.text() + "\"");
        ContrastRule(text, seen);
    }

    void ContrastRule(const engine::Text& text, const Rect& block) {
        const std::vector<uint32_t> pixels = Pixels(block);
        if (pixels.size() < 12) return;
        const Rgb under = Commonest(pixels);
        const Rgb fill = RgbOf(text.color());
        float best = Distance(fill, under);
        if (text.outlineWidth() > 0 && text.outlineColor().a > 0.5f) best = std::max(best, Distance(RgbOf(text.outlineColor()), under));
        if (best < kSameFamily)
            Fault(*text.node(), "text-unreadable",
                  "its colour is that of what lies under it (distance " + std::to_string(static_cast<int>(best)) + "): \"" + text.text() + "\"");
    }

    void ImageRules(const engine::Image& image) {
        const Node& n = *image.node();
        const Rect shown = Shown(image);
        if (Area(shown) <= 0) return;
        if (const auto* mask = n.GetComponent<engine::Mask>(); mask && !mask->showMaskGraphic()) return;
        const Rect own = Bounds(n);
        // Backgrounds may be cut by the screen's edges; anything smaller must be on it.
        const bool spans = own.width >= screen_.width - kSlack || own.height >= screen_.height - kSlack;
        if (!spans && (shown.x < -kSlack || shown.y < -kSlack || shown.xMax() > screen_.width + kSlack || shown.yMax() > screen_.height + kSlack))
            Fault(n, "off-screen", "drawn at " + Describe(shown) + " on a " + Describe(screen_) + " screen");
        if (image.sprite().empty()) {
            const engine::Color c = image.color();
            if (c.r > 0.92f && c.g > 0.92f && c.b > 0.92f && Alpha(image) > 0.5f && shown.width >= kBlankSide && shown.height >= kBlankSide)
                Fault(n, "blank-picture", "a white rectangle " + Describe(shown) + " with no picture");
        }
    }

    static std::string Describe(const Rect& r) {
        return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
               std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
    }

    std::vector<const engine::Button*> ShownButtons(const Node& top) const {
        std::vector<const engine::Button*> out;
        for (const engine::Button* b : top.GetComponentsInChildren<engine::Button>()) {
            if (!b->isActiveAndEnabled() || !b->interactable() || !engine::CanvasGroup::AllowsInteraction(*b->node())) continue;
            const engine::Graphic* g = b->node()->GetComponent<engine::Graphic>();
            bool drawn = g && Area(Shown(*g)) > 0;
            for (const engine::Graphic* child : b->node()->GetComponentsInChildren<engine::Graphic>()) drawn = drawn || Area(Shown(*child)) > 0;
            if (drawn) out.push_back(b);
        }
        return out;
    }

    // The node that takes a press at a point: the nearest pointer handler above the top graphic.
    static const Node* Taker(const engine::RaycastResult& hit) {
        for (const Node* n = hit.node.get(); n; n = n->parent())
            for (const auto* h : n->GetComponents<engine::PointerHandler>())
                if (h) return n;
        return hit.node.get();
    }

    static const Node* TopHit(Vec2 at) {
        const auto hits = engine::UiRaycaster::RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().node.get();
    }

    void ButtonRules() {
        const std::vector<const engine::Button*> buttons = ShownButtons(panel_);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Node& a = *buttons[i]->node();
            const Rect ra = Intersect(Bounds(a), ClipOf(a, screen_));
            // Each button takes a press at its centre.
            const Vec2 centre{ra.x + ra.width * 0.5f, ra.y + ra.height * 0.5f};
            if (ra.width > 0 && ra.height > 0 && screen_.Contains(centre)) {
                const auto hits = engine::UiRaycaster::RaycastAll(centre);
                const Node* taker = hits.empty() ? nullptr : Taker(hits.front());
                if (!taker) Fault(a, "button-unreachable", "a press at its centre reaches no control");
                else if (!IsUnder(taker, a) && !IsUnder(&a, *taker))
                    Fault(a, "button-unreachable", "a press at its centre goes to " + PathOf(*taker, *RootOf(*taker)));
            }
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const Node& b = *buttons[j]->node();
                if (a.parent() != b.parent()) continue;
                const Rect both = Intersect(ra, Intersect(Bounds(b), ClipOf(b, screen_)));
                if (both.width > kSlack && both.height > kSlack) Fault(b, "buttons-overlap", "overlaps its sibling " + a.name() + " by " + Describe(both));
            }
        }
    }

    static bool InHud(const Node* n) {
        for (; n; n = n->parent())
            if (n->name() == "Interface" && n->parent() && n->parent()->name() == "GameCanvas") return true;
        return false;
    }

    // The boards' layer lies under the HUD, whose top zone counts a board's energy over it.
    bool TopOverBoard(const Node* n) const {
        if (!panel_.parent() || panel_.parent()->name() != "BottomPanelParent") return false;
        for (; n; n = n->parent())
            if (n->name() == "Top" && n->parent() && InHud(n->parent()) && n->parent()->name() == "Interface") return true;
        return false;
    }

    static bool InTown(const Node* n) {
        const Node* root = RootOf(*n);
        return root->name() == "town" || root->name() == "TownCanvas" || root->name() == "SceneCanvas";
    }

    // The top bar stays live over a board that shows its event's energy in it (the Alice,
    // Wizard and Easter boards put that counter in place of the energy when they open).
    static bool TopBarKept(const Node* n) {
        for (; n; n = n->parent())
            if (n->name() == "Top" && InHud(n)) {
                const Node* counter = n->Find("AliceEnergyObj");
                return counter && counter->activeInHierarchy();
            }
        return false;
    }

    // Over the panel's drawn area no press may reach the HUD or the town below it.
    void InputRule() {
        std::vector<Rect> areas;
        for (const engine::Graphic* g : panel_.GetComponentsInChildren<engine::Graphic>())
            if (const Rect r = Shown(*g); Area(r) > 0) areas.push_back(r);
        const engine::Node* town = engine::World::Get().Find("town");
        const bool townShows = town && town->activeInHierarchy();
        std::set<const Node*> reported;
        for (int y = kGrid / 2; y < frame_.height; y += kGrid)
            for (int x = kGrid / 2; x < frame_.width; x += kGrid) {
                const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                if (std::none_of(areas.begin(), areas.end(), [&](const Rect& r) { return r.Contains(at); })) continue;
                const auto hits = engine::UiRaycaster::RaycastAll(at);
                if (hits.empty()) {
                    if (townShows && reported.insert(town).second)
                        Fault(panel_, "input-below", "a press at (" + std::to_string(x) + ", " + std::to_string(y) + ") falls through to the town");
                    continue;
                }
                const Node* taker = Taker(hits.front());
                if (!taker || IsUnder(taker, panel_) || WindowLayoutCheck::KeptOver(*taker) || TopBarKept(taker) ||
                    TopOverBoard(taker))
                    continue;
                if ((InHud(taker) || InTown(taker)) && reported.insert(taker).second)
                    Fault(*taker, "input-below", "takes presses over " + panel_.name() + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            }
    }

    static bool ClosingName(const std::string& name) {
        static const std::array<const char*, 24> words{"Close", "close", "Back", "back", "Exit", "Quit", "Return", "Home", "home", "Ok", "OK",
                                                       "Confirm", "Sure", "Claim", "Get", "Continue", "Collect", "Receive", "Cancel",
                                                       "Later", "Skip", "Know", "Giveup", "Hide"};
        return std::any_of(words.begin(), words.end(), [&](const char* w) { return name.find(w) != std::string::npos; });
    }

    void CloseRule() {
        for (const engine::Button* b : ShownButtons(panel_)) {
            const Node& n = *b->node();
            const Rect r = Bounds(n);
            if (ClosingName(n.name()) || (r.width >= screen_.width * 0.9f && r.height >= screen_.height * 0.9f)) return;
        }
        Fault(panel_, "no-close", "no shown button closes the dialog");
    }

    // A dark full-screen image drawn over most of the panel leaves it dark.
    void MaskRule() {
        std::vector<size_t> own;
        for (const engine::Graphic* g : panel_.GetComponentsInChildren<engine::Graphic>())
            if (Area(Shown(*g)) > 0)
                if (const auto it = drawIndex_.find(g); it != drawIndex_.end()) own.push_back(it->second);
        if (own.empty()) return;
        for (const auto& [g, index] : drawIndex_) {
            const auto* image = dynamic_cast<const engine::Image*>(g);
            if (!image || Area(Shown(*image)) < Area(screen_) * 0.85f) continue;
            const engine::Color c = image->color();
            if (Alpha(*image) < 0.35f || Luminance(RgbOf(c)) > 70 || !image->sprite().empty()) continue;
            const size_t under = static_cast<size_t>(std::count_if(own.begin(), own.end(), [at = index](size_t i) { return i < at; }));
            if (under * 2 > own.size()) Fault(*image->node(), "dark-mask", "a dark mask lies over " + std::to_string(under) + " of the panel's " + std::to_string(own.size()) + " graphics");
        }
    }

    const Node& panel_;
    const FramePixels& frame_;
    Rect screen_;
    std::map<const engine::Graphic*, size_t> drawIndex_;
    std::vector<LayoutFault> faults_;
};

}  // namespace

bool WindowLayoutCheck::ClosesItself(const std::string& panel) { return SelfClosing().count(panel) > 0; }

bool WindowLayoutCheck::KeptOver(const engine::Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        if (KeptNames().count(n->name())) return true;
    return false;
}

std::vector<LayoutFault> WindowLayoutCheck::Check(const engine::Node& panel, const FramePixels& frame) {
    if (!frame.ok()) return {{panel.name(), "no-frame", "the window's frame could not be read"}};
    return Checker(panel, frame).Run();
}

}  // namespace app
