#include "app/WindowLayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "board/engine/BoardPiece.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Clipper.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TextAnchor.h"
#include "engine/TextLayout.h"
#include "engine/UiRaycaster.h"
#include "engine/World.h"
#include "ui/BasePanel.h"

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
constexpr float kBodyContrast = 4.5f;    // WCAG's ratio for body text
constexpr float kLargeContrast = 3;      // and for text this tall or taller
constexpr float kLargeText = 24;         // pixels, at 540 x 960
constexpr float kInk = 90;               // RGB distance at which a mark on a face shows
constexpr float kFlat = 24;              // RGB distance within which a box reads as one colour
constexpr float kCovered = 0.25f;        // share of a press area another part may hide
constexpr float kFaceSide = 24;          // pixels: smaller buttons are marks, not faces
constexpr float kButtonHeight = 120;     // pixels: taller press areas are cards, laid out their own way
constexpr float kButtonWidth = 320;
constexpr float kCellSide = 32;          // pixels: smaller cells are dots and pips
constexpr float kHidden = 1.0f / 3;      // share of a text's lines a part drawn over it may hide
constexpr float kPaintMatch = 40;        // RGB distance within which a pixel shows a part's colour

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

// WCAG's relative luminance and contrast ratio, from 1 (the same) to 21 (black on white).
float RelativeLuminance(Rgb c) {
    auto linear = [](float v) {
        v /= 255;
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float ContrastRatio(Rgb a, Rgb b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Rgb Blend(Rgb over, float alpha, Rgb under) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    return {over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha), over.b * alpha + under.b * (1 - alpha)};
}

Rgb RgbOfPixel(uint32_t p) { return {static_cast<float>((p >> 16) & 255), static_cast<float>((p >> 8) & 255), static_cast<float>(p & 255)}; }

Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

Rect Union(const Rect& a, const Rect& b) {
    if (Area(a) <= 0) return b;
    if (Area(b) <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

Rect Inset(const Rect& r, float x, float y) { return {r.x + r.width * x, r.y + r.height * y, r.width * (1 - 2 * x), r.height * (1 - 2 * y)}; }

float Number(const std::string& tag, const char* attribute) {
    const std::regex re(std::string(" ") + attribute + "=\"([-0-9.]+)\"");
    std::smatch m;
    return std::regex_search(tag, m, re) ? std::stof(m[1].str()) : -1;
}

// Where a frame's title band lies in its picture, as shares of its width and height from the
// top left: the picture marks its band's shape `id="band"`. None for other pictures.
std::optional<Rect> BandOf(const std::string& sprite) {
    static std::map<std::string, std::optional<Rect>> known;
    if (const auto it = known.find(sprite); it != known.end()) return it->second;
    std::optional<Rect>& band = known[sprite];
    const auto picture = engine::Resources::FindSprite(sprite);
    if (!picture || !picture->svg) return band;
    const std::optional<std::string> text = engine::Resources::ReadSprite(*picture);
    if (!text) return band;
    const size_t mark = text->find("id=\"band\"");
    const size_t open = mark == std::string::npos ? mark : text->rfind('<', mark);
    static const std::regex box("viewBox=\"[-0-9.]+ [-0-9.]+ ([0-9.]+) ([0-9.]+)\"");
    std::smatch m;
    if (open == std::string::npos || !std::regex_search(*text, m, box)) return band;
    const float w = std::stof(m[1].str()), h = std::stof(m[2].str());
    const std::string tag = text->substr(open, text->find('>', mark) - open);
    const Rect r{Number(tag, "x"), Number(tag, "y"), Number(tag, "width"), Number(tag, "height")};
    if (w > 0 && h > 0 && r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0) band = Rect{r.x / w, r.y / h, r.width / w, r.height / h};
    return band;
}

// Whether a picture hides what lies under it: some shape of its SVG is filled at 80% opacity or
// more (a lock's grey veil, a burst of light rays or a glow's frame lets the text under it through).
bool Hides(const std::string& sprite) {
    static std::map<std::string, bool> known;
    if (const auto it = known.find(sprite); it != known.end()) return it->second;
    bool& hides = known[sprite];
    hides = true;
    const auto picture = engine::Resources::FindSprite(sprite);
    if (!picture || !picture->svg) return hides;
    const std::optional<std::string> text = engine::Resources::ReadSprite(*picture);
    if (!text) return hides;
    static const std::regex tag("<(/?)(g|rect|path|circle|ellipse|polygon|polyline)\\b([^>]*)>");
    const auto opacity = [](const std::string& attributes, const char* name) {
        const float v = Number(attributes, name);
        return v < 0 ? 1.0f : v;
    };
    std::vector<float> groups{1};
    hides = false;
    for (auto it = std::sregex_iterator(text->begin(), text->end(), tag); it != std::sregex_iterator() && !hides; ++it) {
        const std::string name = (*it)[2].str(), attributes = (*it)[3].str();
        const bool closing = (*it)[1].length() > 0, empty = !attributes.empty() && attributes.back() == '/';
        if (name == "g") {
            if (closing) {
                if (groups.size() > 1) groups.pop_back();
            } else if (!empty) {
                groups.push_back(groups.back() * opacity(attributes, "opacity"));
            }
            continue;
        }
        // A shape left unfilled draws only its outline (a glow's frame round a slot).
        if (!closing && attributes.find("fill=\"none\"") == std::string::npos)
            hides = groups.back() * opacity(attributes, "opacity") * opacity(attributes, "fill-opacity") >= 0.8f;
    }
    return hides;
}

class Checker {
public:
    Checker(const Node& panel, const FramePixels& frame)
        : panel_(panel), frame_(frame), screen_{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)} {}

    std::vector<LayoutFault> Run() {
        Order();
        for (engine::Text* t : panel_.GetComponentsInChildren<engine::Text>()) TextRules(*t);
        for (engine::Image* i : panel_.GetComponentsInChildren<engine::Image>()) ImageRules(*i);
        ButtonRules();
        FaceRules();
        BandRules();
        ListRules();
        FrameRule();
        PieceRule();
        CoverRule();
        HiddenTextRule();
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

    // The colours that make up at least a fiftieth of the pixels, to 16 levels a channel.
    static std::vector<Rgb> Palette(const std::vector<uint32_t>& pixels) {
        std::map<uint32_t, size_t> counts;
        for (uint32_t p : pixels) ++counts[p & 0xF0F0F0];
        std::vector<Rgb> out;
        for (const auto& [c, n] : counts)
            if (n * 50 >= pixels.size())
                out.push_back({static_cast<float>((c >> 16) & 255) + 8, static_cast<float>((c >> 8) & 255) + 8, static_cast<float>(c & 255) + 8});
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
        labels_.push_back({&text, seen});
        // A row at a scrolled list's edge is half shown until scrolled; only fixed masks cut.
        if (Area(Intersect(block, ClipOf(n, screen_, true))) + 1 < Area(Intersect(block, screen_)) * 0.9f)
            Fault(n, "text-cut", "a mask above cuts its glyphs: \"" + text.text() + "\"");
        if (Area(Intersect(block, screen_)) + 1 < Area(block) * 0.9f && !InScrollContent(n)) Fault(n, "off-screen", "the text runs off the screen: \"" + text.text() + "\"");
        // A row half scrolled out of its list is read once scrolled in: what shows of it is mostly
        // glyph edges, whose blends are not what lies behind the text.
        if (Area(seen) >= Area(block) * 0.6f) ContrastRule(text, seen, runs, scale);
    }

    void ContrastRule(const engine::Text& text, const Rect& block, const std::vector<engine::RichText::Run>& runs, float scale) {
        const std::vector<uint32_t> pixels = Pixels(block);
        if (pixels.size() < 12) return;
        const Rgb under = Commonest(pixels);
        const Rgb fill = RgbOf(text.color());
        const bool outlined = text.outlineWidth() > 0 && text.outlineColor().a > 0.5f;
        float best = Distance(fill, under);
        if (outlined) best = std::max(best, Distance(RgbOf(text.outlineColor()), under));
        if (best < kSameFamily) {
            Fault(*text.node(), "text-unreadable",
                  "its colour is that of what lies under it (distance " + std::to_string(static_cast<int>(best)) + "): \"" + text.text() + "\"");
            return;
        }
        // WCAG's ratio of each coloured run against the pixels drawn behind the glyphs: the
        // block's commonest colour once the text's own colours are left out.
        std::vector<Rgb> inks;
        for (const auto& run : runs) inks.push_back(RgbOf(run.color));
        if (outlined) inks.push_back(RgbOf(text.outlineColor()));
        std::vector<uint32_t> behind;
        for (uint32_t p : pixels)
            if (std::none_of(inks.begin(), inks.end(), [&](Rgb ink) { return Distance(ink, RgbOfPixel(p)) < 60; })) behind.push_back(p);
        const Rgb back = behind.size() * 4 >= pixels.size() ? Commonest(behind) : under;
        const float groupAlpha = engine::CanvasGroup::EffectiveAlpha(*text.node());
        float worst = 1e9f, need = kBodyContrast;
        for (const auto& run : runs) {
            if (run.sprite || std::all_of(run.text.begin(), run.text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; })) continue;
            float ratio = ContrastRatio(Blend(RgbOf(run.color), run.color.a * groupAlpha, back), back);
            if (outlined && text.outlineWidth() * scale >= 1) ratio = std::max(ratio, ContrastRatio(Blend(RgbOf(text.outlineColor()), text.outlineColor().a * groupAlpha, back), back));
            const float wanted = run.size * scale >= kLargeText ? kLargeContrast : kBodyContrast;
            if (ratio / wanted < worst / need) worst = ratio, need = wanted;
        }
        if (worst < need) {
            char ratio[64];
            std::snprintf(ratio, sizeof ratio, "%.1f:1 (needs %.1f:1) against #%02X%02X%02X", worst, need, static_cast<unsigned>(back.r),
                          static_cast<unsigned>(back.g), static_cast<unsigned>(back.b));
            Fault(*text.node(), "text-contrast", std::string("contrast ") + ratio + ", what is drawn behind it: \"" + text.text() + "\"");
        }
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

    // A press area of about the whole screen: a dialog's backdrop.
    bool Backdrop(const Rect& r) const { return Area(r) >= Area(screen_) * 0.8f; }

    static const Node* TopHit(Vec2 at) {
        const auto hits = engine::UiRaycaster::RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().node.get();
    }

    void ButtonRules() {
        const std::vector<const engine::Button*> buttons = ShownButtons(panel_);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Node& a = *buttons[i]->node();
            const Rect ra = Intersect(Bounds(a), ClipOf(a, screen_));
            // Each button takes a press at its centre; a backdrop that closes its dialog on a tap
            // beside it lies under the dialog by design.
            const Vec2 centre{ra.x + ra.width * 0.5f, ra.y + ra.height * 0.5f};
            if (ra.width > 0 && ra.height > 0 && screen_.Contains(centre) && !Backdrop(ra)) {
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

    // A button's own parts: under it and under no button inside it.
    static bool OwnedBy(const Node& button, const Node& part) {
        if (!IsUnder(&part, button)) return false;
        for (const Node* n = &part; n && n != &button; n = n->parent())
            if (n->GetComponent<engine::Button>()) return false;
        return true;
    }

    // Where a button draws: its own graphic's rect, else its rect, inside the masks above it.
    Rect FaceOf(const engine::Button& b) const {
        const engine::Graphic* own = b.node()->GetComponent<engine::Graphic>();
        const Rect face = own ? Shown(*own) : Rect{};
        return Area(face) > 0 ? face : Intersect(Bounds(*b.node()), ClipOf(*b.node(), screen_));
    }

    // Whether the frame shows a mark in the box: pixels well apart from its commonest colour.
    bool Marked(const Rect& box) const {
        const std::vector<uint32_t> pixels = Pixels(box);
        if (pixels.empty()) return false;
        const Rgb base = Commonest(pixels);
        const auto marks = std::count_if(pixels.begin(), pixels.end(), [&](uint32_t p) { return Distance(RgbOfPixel(p), base) > kInk; });
        return static_cast<size_t>(marks) * 50 >= pixels.size();
    }

    // The pictures a node holds below it (not its own graphic), shown.
    std::vector<Rect> PicturesUnder(const Node& n, bool ownOnly) const {
        std::vector<Rect> out;
        const engine::Graphic* own = n.GetComponent<engine::Graphic>();
        for (const engine::Image* i : n.GetComponentsInChildren<engine::Image>()) {
            if (i == own || i->sprite().empty() || (ownOnly && !OwnedBy(n, *i->node()))) continue;
            if (const auto* mask = i->node()->GetComponent<engine::Mask>(); mask && !mask->showMaskGraphic()) continue;
            if (const Rect r = Shown(*i); Area(r) > 0) out.push_back(r);
        }
        return out;
    }

    // Whether parts drawn after the button and not its own hide most of the box: the frame
    // there shows them, not the button's face.
    bool HiddenByLater(const Node& button, const Rect& box) const {
        const engine::Graphic* own = button.GetComponent<engine::Graphic>();
        const auto at = own ? drawIndex_.find(own) : drawIndex_.end();
        if (at == drawIndex_.end() || Area(box) <= 0) return false;
        return std::any_of(drawIndex_.begin(), drawIndex_.end(), [&](const auto& entry) {
            return entry.second > at->second && !IsUnder(entry.first->node(), button) && Backing(*entry.first) &&
                   Area(Intersect(Shown(*entry.first), box)) >= Area(box) * 0.5f;
        });
    }

    // A caption names the picture it is drawn under or over (an event's countdown under its
    // icon): centred across the face, in its top or bottom band, the face's middle marked.
    bool Caption(const Rect& block, const Rect& face) const {
        const Vec2 off = Centre(block) - Centre(face);
        return std::abs(off.x) <= std::max(8.0f, face.width * 0.15f) && std::abs(off.y) >= face.height * 0.3f &&
               Marked(Inset(face, 0.2f, 0.3f));
    }

    // Each press area shows what it does, a label or a picture, and a label sits in its middle.
    void FaceRules() {
        for (const engine::Button* b : ShownButtons(panel_)) {
            const Node& n = *b->node();
            const Rect face = FaceOf(*b);
            if (face.width < kFaceSide || face.height < kFaceSide || Area(face) >= Area(screen_) * 0.8f) continue;
            const engine::Graphic* own = n.GetComponent<engine::Graphic>();
            if (own && Alpha(*own) < 0.5f) continue;  // a tap area over what other nodes draw
            // A button that shows captions only (an icon and its countdown) has no label to
            // centre; with a label too, all it shows is measured.
            Rect content;
            bool labelled = false, centred = false;
            for (const Label& l : labels_) {
                if (!OwnedBy(n, *l.text->node()) || Area(Intersect(l.block, face)) <= 0) continue;
                labelled = true;
                centred = centred || !Caption(l.block, face);
                content = Union(content, Intersect(l.block, face));
            }
            bool pictured = false;
            for (const Rect& r : PicturesUnder(n, true))
                if (Area(Intersect(r, face)) >= Area(r) * 0.8f) pictured = true, content = Union(content, r);
            // A face under a later part (a screw under the plate above it) is not in the frame:
            // its own picture is what it shows.
            const auto* picture = dynamic_cast<const engine::Image*>(own);
            const Rect middle = Inset(face, 0.2f, 0.3f);
            if (!labelled && !pictured && !(picture && !picture->sprite().empty() && HiddenByLater(n, middle)) && !Marked(middle))
                Fault(n, "button-blank", "a button " + Describe(face) + " with neither a label nor a picture on it");
            if (!centred || face.height > kButtonHeight || face.width > kButtonWidth) continue;
            const Vec2 off = Centre(content) - Centre(face);
            if (std::abs(off.x) > std::max(8.0f, face.width * 0.15f) || std::abs(off.y) > std::max(6.0f, face.height * 0.2f))
                Fault(n, "label-off-centre", "what it shows " + Describe(content) + " lies " + std::to_string(static_cast<int>(off.x)) + ", " +
                                                 std::to_string(static_cast<int>(off.y)) + " px from the middle of " + Describe(face));
        }
    }

    // A frame's title band carries the title, and the title stays on its band.
    void BandRules() {
        for (const engine::Image* image : panel_.GetComponentsInChildren<engine::Image>()) {
            if (image->sprite().empty()) continue;
            const Rect shown = Shown(*image);
            if (Area(shown) <= 0) continue;
            const std::optional<Rect> share = BandOf(image->sprite());
            if (!share) continue;
            const Rect own = Bounds(*image->node());
            const Rect band{own.x + share->x * own.width, own.yMax() - (share->y + share->height) * own.height, share->width * own.width,
                            share->height * own.height};
            if (Area(Intersect(band, shown)) < Area(band) * 0.5f) continue;  // the band is cut away
            const auto at = drawIndex_.find(image);
            bool titled = false;
            for (const Label& l : labels_) {
                const float on = Area(Intersect(l.block, band));
                const auto drawn = drawIndex_.find(l.text);
                if (on <= Area(l.block) * 0.15f || (at != drawIndex_.end() && drawn != drawIndex_.end() && drawn->second < at->second)) continue;
                titled = true;
                if (on + 1 < Area(l.block) * 0.9f)
                    Fault(*l.text->node(), "text-leaves-band", "its lines " + Describe(l.block) + " run off the title band " + Describe(band) + ": \"" + l.text->text() + "\"");
            }
            if (!titled) Fault(*image->node(), "band-empty", "its title band " + Describe(band) + " carries no text");
        }
    }

    // Whether a cell of a list draws something of its own: a text, a picture, or marks on its face.
    bool DrawsContent(const Node& cell) const {
        for (const Label& l : labels_)
            if (IsUnder(l.text->node(), cell)) return true;
        if (!PicturesUnder(cell, false).empty()) return true;
        const engine::Graphic* own = cell.GetComponent<engine::Graphic>();
        return own && Area(Shown(*own)) > 0 && Marked(Inset(Shown(*own), 0.2f, 0.2f));
    }

    // A list shows its rows: the cells of a scroll view or a layout draw more than their backing,
    // and a scroll view with no row says so in a text.
    void ListRules() {
        std::set<const Node*> lists;
        std::set<const Node*> scrolled;
        for (const engine::ScrollRect* s : panel_.GetComponentsInChildren<engine::ScrollRect>())
            if (s->isActiveAndEnabled() && s->content()) lists.insert(s->content()), scrolled.insert(s->content());
        for (const engine::LayoutGroup* g : panel_.GetComponentsInChildren<engine::LayoutGroup>())
            if (g->isActiveAndEnabled()) lists.insert(g->node());
        for (const Node* list : lists) {
            size_t cells = 0, empty = 0;
            for (const auto& cell : list->children()) {
                if (!cell->activeInHierarchy()) continue;
                const Rect r = Intersect(Bounds(*cell), ClipOf(*cell, screen_));
                if (r.width < kCellSide || r.height < kCellSide) continue;
                ++cells;
                empty += !DrawsContent(*cell);
            }
            if (cells > 0 && empty == cells) Fault(*list, "list-empty", "its " + std::to_string(cells) + " cells draw nothing on their backing");
            if (cells > 0 || !scrolled.count(list)) continue;
            const Node* view = list->parent() ? list->parent() : list;
            const Rect area = Intersect(Bounds(*view), ClipOf(*view, screen_));
            if (Area(area) <= 0) continue;
            const bool told = std::any_of(labels_.begin(), labels_.end(), [&](const Label& l) { return Area(Intersect(l.block, area)) > 0; });
            if (!told) Fault(*list, "list-empty", "its scroll view " + Describe(area) + " shows no row and no text");
        }
    }

    // An image of the panel opaque enough to read things on.
    bool Backing(const engine::Graphic& g) const {
        const auto* image = dynamic_cast<const engine::Image*>(&g);
        if (!image || Alpha(*image) < 0.8f) return false;
        const auto* mask = image->node()->GetComponent<engine::Mask>();
        return !mask || mask->showMaskGraphic();
    }

    // Whether the town or another canvas's graphic is drawn behind the panel within the rect (a
    // board that rests the town has only the plain ground behind it).
    bool ScreenBehind(const Rect& where) const {
        const engine::Node* town = engine::World::Get().Find("town");
        if (town && town->activeInHierarchy()) return true;
        size_t first = drawIndex_.size();
        for (const auto& [g, index] : drawIndex_)
            if (IsUnder(g->node(), panel_)) first = std::min(first, index);
        return std::any_of(drawIndex_.begin(), drawIndex_.end(), [&](const auto& entry) {
            return entry.second < first && !IsUnder(entry.first->node(), panel_) && Area(Intersect(Shown(*entry.first), where)) > 0;
        });
    }

    // A dialog's texts and buttons lie on a frame of its own, not on the screen behind it. The
    // HUD is no dialog: the screen the panels open over, its bar and buttons float over the town.
    void FrameRule() {
        if (!panel_.GetComponent<game::BasePanel>()) return;
        std::vector<std::pair<const Node*, Rect>> parts;
        for (const Label& l : labels_) parts.push_back({l.text->node(), l.block});
        for (const engine::Button* b : ShownButtons(panel_)) parts.push_back({b->node(), FaceOf(*b)});
        std::vector<std::pair<const engine::Graphic*, Rect>> backings;
        for (const engine::Graphic* g : panel_.GetComponentsInChildren<engine::Graphic>())
            if (Backing(*g))
                if (const Rect r = Shown(*g); Area(r) > 0) backings.push_back({g, r});
        size_t floating = 0;
        for (const auto& [part, rect] : parts) {
            if (Area(rect) <= 0) continue;
            const auto lies = [&, part = part, rect = rect](const std::pair<const engine::Graphic*, Rect>& b) {
                return !IsUnder(b.first->node(), *part) && Area(Intersect(b.second, rect)) >= Area(rect) * 0.9f;
            };
            floating += std::none_of(backings.begin(), backings.end(), lies);
        }
        Rect spread;
        for (const auto& part : parts) spread = Union(spread, part.second);
        if (parts.size() >= 2 && floating * 2 > parts.size() && ScreenBehind(spread))
            Fault(panel_, "no-frame", std::to_string(floating) + " of its " + std::to_string(parts.size()) + " texts and buttons lie on no frame of its own");
    }

    // A board's piece is drawn on its cell.
    void PieceRule() {
        for (const game::BoardPiece* piece : panel_.GetComponentsInChildren<game::BoardPiece>()) {
            const Node& n = *piece->node();
            if (piece->IsDrag || !n.parent() || !piece->Icon || Area(Shown(*piece->Icon)) <= 0) continue;
            const engine::Vec3 cell = n.parent()->TransformPoint(piece->CellCentre());
            const Vec2 drawn = Centre(Bounds(*piece->Icon->node()));
            const Rect size = n.rect().width > 0 ? n.rect() : piece->Icon->node()->rect();
            const float side = std::max(size.width, size.height) * PixelScale(n);
            const float off = std::hypot(drawn.x - cell.x, drawn.y - cell.y);
            if (side > 0 && off > side * 0.25f)
                Fault(n, "piece-off-cell", "drawn " + std::to_string(static_cast<int>(off)) + " px from the centre of its cell " + std::to_string(piece->Cell()) +
                                               " (a cell is " + std::to_string(static_cast<int>(side)) + " px)");
        }
    }

    // A part that takes presses drawn over a button hides that button's press area.
    void CoverRule() {
        std::vector<const engine::Image*> covers;
        for (const engine::Image* i : panel_.GetComponentsInChildren<engine::Image>())
            if (Backing(*i) && Area(Shown(*i)) > 0 && Area(Shown(*i)) < Area(screen_) * 0.85f &&
                (i->raycastTarget() || i->node()->GetComponentInParent<engine::Button>()))
                covers.push_back(i);
        for (const engine::Button* b : ShownButtons(panel_)) {
            const Node& n = *b->node();
            const engine::Graphic* own = n.GetComponent<engine::Graphic>();
            const auto at = own ? drawIndex_.find(own) : drawIndex_.end();
            const Rect face = FaceOf(*b);
            if (at == drawIndex_.end() || Area(face) <= 0 || Backdrop(face)) continue;
            for (const engine::Image* i : covers) {
                const auto drawn = drawIndex_.find(i);
                if (drawn == drawIndex_.end() || drawn->second < at->second || IsUnder(i->node(), n) || IsUnder(&n, *i->node())) continue;
                const float hidden = Area(Intersect(Shown(*i), face)) / Area(face);
                if (hidden > kCovered)
                    Fault(*i->node(), "covers-press", "drawn over " + std::to_string(static_cast<int>(hidden * 100)) + "% of " + PathOf(n, panel_) + "'s press area");
            }
        }
    }

    // A text reads only where nothing is drawn over it: a button or picture drawn after it and
    // not its own part hides its lines (an amount half under its price button).
    void HiddenTextRule() {
        std::vector<const engine::Image*> over;
        for (const engine::Image* i : panel_.GetComponentsInChildren<engine::Image>())
            if (Backing(*i) && Area(Shown(*i)) > 0 && Area(Shown(*i)) < Area(screen_) * 0.85f && (i->sprite().empty() || Hides(i->sprite())))
                over.push_back(i);
        for (const Label& l : labels_) {
            const Node& n = *l.text->node();
            const auto at = drawIndex_.find(l.text);
            if (at == drawIndex_.end() || l.block.width < 1 || l.block.height < 1) continue;
            // What each part drawn over it paints: the colours that make up its face.
            struct Over {
                const Node* node;
                Rect both;
                std::vector<Rgb> paint;
            };
            std::vector<Over> hiding;
            for (const engine::Image* i : over) {
                const auto drawn = drawIndex_.find(i);
                if (drawn == drawIndex_.end() || drawn->second < at->second || IsUnder(i->node(), n) || IsUnder(&n, *i->node())) continue;
                const Rect both = Intersect(Shown(*i), l.block);
                if (Area(both) <= 0) continue;
                if (std::vector<Rgb> paint = Palette(Pixels(Shown(*i), 2)); !paint.empty()) hiding.push_back({i->node(), both, std::move(paint)});
            }
            if (hiding.empty()) continue;
            // The lines' pixels where a part over them paints its own colour, on the frame: a
            // picture's bare corner shows the text and what lies behind it. Where the part's colour
            // is that of the ground beside the text, the frame cannot tell them apart.
            std::vector<uint32_t> beside;
            int total = 0;
            std::vector<std::pair<int, int>> under;
            for (int y = static_cast<int>(std::ceil(l.block.y)); y < static_cast<int>(l.block.yMax()); ++y)
                for (int x = static_cast<int>(std::ceil(l.block.x)); x < static_cast<int>(l.block.xMax()); ++x) {
                    if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) continue;
                    ++total;
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    if (std::any_of(hiding.begin(), hiding.end(), [&](const Over& o) { return o.both.Contains(p); })) under.push_back({x, y});
                    else beside.push_back(frame_.At(x, frame_.height - 1 - y));
                }
            if (total == 0) continue;
            const std::optional<Rgb> ground = beside.size() >= 12 ? std::optional<Rgb>(Commonest(beside)) : std::nullopt;
            // The text's own colours are its glyphs wherever they lie.
            std::vector<Rgb> inks;
            for (const auto& run : l.text->Runs()) inks.push_back(RgbOf(run.color));
            if (l.text->outlineWidth() > 0) inks.push_back(RgbOf(l.text->outlineColor()));
            int painted = 0;
            const Node* first = nullptr;
            for (const auto& [x, y] : under) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const auto o = std::find_if(hiding.begin(), hiding.end(), [&](const Over& h) { return h.both.Contains(p); });
                const Rgb pixel = RgbOfPixel(frame_.At(x, frame_.height - 1 - y));
                if ((ground && Distance(pixel, *ground) < kPaintMatch) ||
                    std::any_of(inks.begin(), inks.end(), [&](Rgb c) { return Distance(pixel, c) < kPaintMatch; }))
                    continue;
                if (std::any_of(o->paint.begin(), o->paint.end(), [&](Rgb c) { return Distance(pixel, c) < kPaintMatch; }))
                    ++painted, first = first ? first : o->node;
            }
            const float share = static_cast<float>(painted) / static_cast<float>(total);
            if (share > kHidden && first)
                Fault(n, "text-hidden", std::to_string(static_cast<int>(share * 100)) + "% of its lines lie under " + PathOf(*first, panel_) +
                                            ", drawn over it: \"" + l.text->text() + "\"");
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
    struct Label {
        const engine::Text* text;
        Rect block;  // its lines as drawn, inside the masks above it
    };

    std::map<const engine::Graphic*, size_t> drawIndex_;
    std::vector<Label> labels_;
    std::vector<LayoutFault> faults_;
};

}  // namespace

FramePixels FramePixels::Cropped(int x, int y, int w, int h) const {
    FramePixels out;
    const int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    if (!ok() || x1 <= x0 || y1 <= y0) return out;
    out.width = x1 - x0, out.height = y1 - y0;
    out.argb.reserve(static_cast<size_t>(out.width) * out.height);
    for (int row = y0; row < y1; ++row) out.argb.insert(out.argb.end(), argb.begin() + static_cast<ptrdiff_t>(row) * width + x0, argb.begin() + static_cast<ptrdiff_t>(row) * width + x1);
    return out;
}

bool WindowLayoutCheck::ClosesItself(const std::string& panel) { return SelfClosing().count(panel) > 0; }

bool WindowLayoutCheck::SeenAtAGlance(const std::string& rule) {
    static const std::set<std::string> rules{"text-contrast", "button-blank",   "label-off-centre", "text-leaves-band", "band-empty",
                                             "list-empty",    "no-frame",       "piece-off-cell",   "covers-press", "text-hidden"};
    return rules.count(rule) > 0;
}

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
