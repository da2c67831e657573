/*
 * Turns JSON entries into UI components on a node. RegisterUiComponents gives the component
 * registry one reader per type name; when the registry calls one, the wrapper made in Register
 * checks that the entry is an object and hands it on. A reader adds its component first and then
 * passes each known key through Read or ReadEnum, which convert the value and call a setter.
 * Shared groups of fields live in helpers such as ReadGraphic and ReadLayout. An absent key leaves
 * the component as it was created, and a value of the wrong kind is logged and skipped without
 * stopping the rest of the entry.
 */
#include "engine/UiComponents.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/RectMask.h"
#include "engine/RichText.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TextSprites.h"
#include "engine/Toggle.h"
#include "engine/ToggleGroup.h"
#include "engine/VerticalLayoutGroup.h"

namespace engine {

namespace {

using nlohmann::json;

// Strict conversion from one JSON value, where an empty optional means the value does not fit T.
// The general template has no body, so reading a field of a type without a specialization below
// fails to build instead of guessing a conversion.
template <class T>
std::optional<T> Convert(const json& v);

// Takes true and false alone; 0, 1 and "true" are refused.
template <>
std::optional<bool> Convert<bool>(const json& v) {
    return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
}
template <>
std::optional<float> Convert<float>(const json& v) {
    if (!v.is_number()) return std::nullopt;
    // Whole numbers pass too, so 5 becomes 5.0f. The range is checked as a double before
    // narrowing, because casting a double beyond float's range is undefined: 1e39 is above float's
    // maximum of about 3.4e38 and is refused.
    const double d = v.get<double>();
    const bool fits = std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());  // NaN fails too
    return fits ? std::optional<float>(static_cast<float>(d)) : std::nullopt;
}
template <>
std::optional<int> Convert<int>(const json& v) {
    // A number written with a fraction is refused even when it is whole: 12 is taken, 12.0 is not.
    return v.is_number_integer() ? std::optional<int>(v.get<int>()) : std::nullopt;
}
template <>
std::optional<std::string> Convert<std::string>(const json& v) {
    return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
}
template <>
std::optional<Vec2> Convert<Vec2>(const json& v) {
    // Needs exactly two numbers; one bad element refuses the pair, so a setter never sees half a
    // vector.
    if (!v.is_array() || v.size() != 2) return std::nullopt;
    const auto x = Convert<float>(v[0]), y = Convert<float>(v[1]);
    return x && y ? std::optional<Vec2>(Vec2{*x, *y}) : std::nullopt;
}
// [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb[aa]".
template <>
std::optional<Color> Convert<Color>(const json& v) {
    Color c;
    // The string form rests wholly on RichText::ParseColor, whose false result becomes the empty
    // optional.
    if (v.is_string()) return RichText::ParseColor(v.get<std::string>(), c) ? std::optional<Color>(c) : std::nullopt;
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return std::nullopt;
    // Starts at 1 so that a three-element array comes out opaque: [1, 0.5, 0] fills the first
    // three slots and gives {1, 0.5, 0, 1}. The size check above keeps the loop within these four
    // slots.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        const auto f = Convert<float>(v[i]);
        if (!f) return std::nullopt;
        ch[i] = *f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

// Calls `set` with the converted value, or not at all. A missing key is normal and silent; a
// present key that does not convert is logged, and that includes an explicit null.
template <class T, class F>
void Read(const json& j, const char* key, F&& set) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (const auto v = Convert<T>(*it)) set(*v);
    else Log::Warning("UI component field '", key, "' has the wrong type; skipped");
}

// An enum field given by name or by number.
template <class E, size_t N, class F>
void ReadEnum(const json& j, const char* key, const char* const (&names)[N], F&& set) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    // The position in `names` is cast straight to E, so each name table must list the names in the
    // order of the enum's values, starting at 0 with no gaps. With {"Simple", "Sliced", "Tiled",
    // "Filled"}, both "Sliced" and 1 give the value 1, while 4 and "sliced" match nothing and
    // reach the warning.
    for (size_t i = 0; i < N; ++i)
        if ((it->is_string() && *it == names[i]) || (it->is_number_integer() && it->get<int>() == static_cast<int>(i))) {
            set(static_cast<E>(i));
            // Leaving here keeps the warning below for values that matched no name.
            return;
        }
    Log::Warning("UI component field '", key, "' has an unknown value ", it->dump(), "; skipped");
}

// Row by row, so the index is row * 3 + column: "MiddleRight" is 1 * 3 + 2 = 5. It serves both
// layout groups and text, and its order has to stay that of TextAnchor.
constexpr const char* kAnchors[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// The fields that images and text have in common; their readers call this before their own fields.
void ReadGraphic(Graphic& g, const json& j) {
    Read<Color>(j, "color", [&](Color c) { g.SetColor(c); });
    Read<bool>(j, "raycastTarget", [&](bool b) { g.SetRaycastTarget(b); });
    // The field holds a material's name, and Material::Shared turns it into what the graphic is
    // given.
    Read<std::string>(j, "material", [&](const std::string& m) { g.SetMaterial(Material::Shared(m)); });
}

// Shared by buttons, toggles and input fields.
void ReadSelectable(Selectable& s, const json& j) {
    Read<bool>(j, "interactable", [&](bool b) { s.SetInteractable(b); });
}

// Layout groups get this field through ReadLayout.
void ReadBehaviour(Behaviour& b, const json& j) {
    Read<bool>(j, "enabled", [&](bool on) { b.SetEnabled(on); });
}

// The part common to linear and grid groups. Spacing is left to the callers because its type
// differs: one float for a linear group, a Vec2 for a grid.
void ReadLayout(LayoutGroup& g, const json& j) {
    const auto it = j.find("padding");  // [left, right, top, bottom]
    if (it != j.end()) {
        // Each side is converted by itself, and the padding is set when all four succeed. [8, 8,
        // "4", 4] therefore changes nothing, not even the sides that were good.
        std::optional<float> p[4];
        const bool shaped = it->is_array() && it->size() == 4;
        // `shaped` is part of the loop condition so that a value which is not a four-element array
        // is never indexed.
        for (size_t i = 0; shaped && i < 4; ++i) p[i] = Convert<float>((*it)[i]);
        if (shaped && p[0] && p[1] && p[2] && p[3]) g.SetPadding({*p[0], *p[1], *p[2], *p[3]});
        else Log::Warning("UI component field 'padding' needs [left, right, top, bottom]; skipped");
    }
    ReadEnum<TextAnchor>(j, "childAlignment", kAnchors, [&](TextAnchor a) { g.SetChildAlignment(a); });
    ReadBehaviour(g, j);
}

// The component is added before any key is looked at, so an entry with no fields still gives the
// node a canvas with its defaults. The other readers work the same way.
void ReadCanvas(Node& n, const json& j) {
    auto* c = n.AddComponent<Canvas>();
    // Index order must match Canvas::ScaleMode, as ReadEnum casts the index.
    constexpr const char* kModes[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
    ReadEnum<Canvas::ScaleMode>(j, "scaleMode", kModes, [&](Canvas::ScaleMode m) { c->SetScaleMode(m); });
    Read<Vec2>(j, "referenceResolution", [&](Vec2 r) { c->SetReferenceResolution(r); });
    Read<float>(j, "matchWidthOrHeight", [&](float m) { c->SetMatchWidthOrHeight(m); });
    Read<int>(j, "sortingOrder", [&](int o) { c->SetSortingOrder(o); });
    Read<bool>(j, "overrideSorting", [&](bool b) { c->SetOverrideSorting(b); });
}

void ReadImage(Node& n, const json& j) {
    auto* img = n.AddComponent<Image>();
    ReadGraphic(*img, j);
    // Both tables follow the order of their enums in Image; a new enum value needs its name at the
    // same position here.
    constexpr const char* kTypes[] = {"Simple", "Sliced", "Tiled", "Filled"};
    constexpr const char* kMethods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    Read<std::string>(j, "sprite", [&](const std::string& s) { img->SetSprite(s); });
    // "type" names the component in the entry, so the image type has its own key.
    ReadEnum<Image::Type>(j, "imageType", kTypes, [&](Image::Type t) { img->SetType(t); });
    ReadEnum<Image::FillMethod>(j, "fillMethod", kMethods, [&](Image::FillMethod m) { img->SetFillMethod(m); });
    // Read as a plain integer, not through a name table, so no range is checked here.
    Read<int>(j, "fillOrigin", [&](int o) { img->SetFillOrigin(o); });
    Read<float>(j, "fillAmount", [&](float a) { img->SetFillAmount(a); });
    Read<bool>(j, "fillClockwise", [&](bool b) { img->SetFillClockwise(b); });
    Read<bool>(j, "preserveAspect", [&](bool b) { img->SetPreserveAspect(b); });
}

// Adds the text component, applies the shared graphic fields and then the text's own. `alignment`
// uses the same nine names as a layout group's `childAlignment`.
void ReadText(Node& n, const json& j) {
    auto* t = n.AddComponent<Text>();
    ReadGraphic(*t, j);
    Read<std::string>(j, "text", [&](const std::string& s) { t->SetText(s); });
    Read<int>(j, "fontSize", [&](int s) { t->SetFontSize(s); });
    Read<std::string>(j, "font", [&](const std::string& f) { t->SetFont(f); });
    ReadEnum<TextAnchor>(j, "alignment", kAnchors, [&](TextAnchor a) { t->SetAlignment(a); });
    Read<bool>(j, "richText", [&](bool b) { t->SetRichText(b); });
    Read<bool>(j, "wrap", [&](bool b) { t->SetWrap(b); });
    Read<float>(j, "lineSpacing", [&](float s) { t->SetLineSpacing(s); });
    Read<Color>(j, "outlineColor", [&](Color c) { t->SetOutlineColor(c); });
    Read<float>(j, "outlineWidth", [&](float w) { t->SetOutlineWidth(w); });
}

// "sprites": the sprite names that `<sprite=N>` shows in the text beside it, by index.
void ReadTextSprites(Node& n, const json& j) {
    // Added before the list is checked, so a missing or bad list still leaves a sheet on the node,
    // just with no names set from here.
    auto* sheet = n.AddComponent<TextSprites>();
    const auto it = j.find("sprites");
    if (it == j.end()) return;
    // Names are gathered here first and handed over in one go, so a bad element midway cannot
    // leave the sheet with part of a list. An empty array is valid and sets an empty list.
    std::vector<std::string> names;
    // A value that is not an array is replaced by an array holding one null. The null fails the
    // string conversion, so both mistakes end in the same warning below.
    for (const json& name : it->is_array() ? *it : json::array({nullptr})) {
        const auto text = Convert<std::string>(name);
        // One bad element drops the whole list. Skipping just that element would shift the later
        // names to other indices: with ["a", 3, "b"], "b" would answer to index 1 instead of 2.
        if (!text) return Log::Warning("UI component field 'sprites' needs a list of sprite names; skipped");
        names.push_back(*text);
    }
    sheet->SetNames(std::move(names));
}

void ReadButton(Node& n, const json& j) { ReadSelectable(*n.AddComponent<Button>(), j); }

// `group` and `graphic` are passed on as path strings; this reader looks up no node.
void ReadToggle(Node& n, const json& j) {
    auto* t = n.AddComponent<Toggle>();
    ReadSelectable(*t, j);
    // Goes through the setter named for not notifying, as the input field's text does, since this
    // is loading a state and not a user's change.
    Read<bool>(j, "isOn", [&](bool b) { t->SetIsOnWithoutNotify(b); });
    Read<std::string>(j, "group", [&](const std::string& p) { t->SetGroupPath(p); });
    Read<std::string>(j, "graphic", [&](const std::string& p) { t->SetGraphicPath(p); });
}

void ReadToggleGroup(Node& n, const json& j) {
    auto* g = n.AddComponent<ToggleGroup>();
    Read<bool>(j, "allowSwitchOff", [&](bool b) { g->SetAllowSwitchOff(b); });
}

// The text is set last, once the character limit and the text component's path have been given.
void ReadInputField(Node& n, const json& j) {
    auto* f = n.AddComponent<InputField>();
    ReadSelectable(*f, j);
    Read<int>(j, "characterLimit", [&](int l) { f->SetCharacterLimit(l); });
    Read<std::string>(j, "textComponent", [&](const std::string& p) { f->SetTextComponentPath(p); });
    Read<std::string>(j, "text", [&](const std::string& s) { f->SetTextWithoutNotify(s); });
}

// Content and viewport are given as paths, like a toggle's group, and nothing is resolved here.
void ReadScrollRect(Node& n, const json& j) {
    auto* s = n.AddComponent<ScrollRect>();
    // In the order of ScrollRect::MovementType.
    constexpr const char* kMovement[] = {"Unrestricted", "Elastic", "Clamped"};
    Read<std::string>(j, "content", [&](const std::string& p) { s->SetContentPath(p); });
    Read<std::string>(j, "viewport", [&](const std::string& p) { s->SetViewportPath(p); });
    Read<bool>(j, "horizontal", [&](bool b) { s->SetHorizontal(b); });
    Read<bool>(j, "vertical", [&](bool b) { s->SetVertical(b); });
    ReadEnum<ScrollRect::MovementType>(j, "movementType", kMovement, [&](ScrollRect::MovementType m) { s->SetMovementType(m); });
    Read<float>(j, "elasticity", [&](float e) { s->SetElasticity(e); });
    Read<bool>(j, "inertia", [&](bool b) { s->SetInertia(b); });
    Read<float>(j, "decelerationRate", [&](float r) { s->SetDecelerationRate(r); });
}

void ReadMask(Node& n, const json& j) {
    auto* m = n.AddComponent<Mask>();
    Read<bool>(j, "showMaskGraphic", [&](bool b) { m->SetShowMaskGraphic(b); });
}

void ReadCanvasGroup(Node& n, const json& j) {
    auto* g = n.AddComponent<CanvasGroup>();
    Read<float>(j, "alpha", [&](float a) { g->SetAlpha(a); });
    Read<bool>(j, "interactable", [&](bool b) { g->SetInteractable(b); });
    Read<bool>(j, "blocksRaycasts", [&](bool b) { g->SetBlocksRaycasts(b); });
    Read<bool>(j, "ignoreParentGroups", [&](bool b) { g->SetIgnoreParentGroups(b); });
}

// One body for the horizontal and vertical groups. G must be a LayoutGroup with SetSpacing(float);
// the type name under which it is registered picks the instance.
template <class G>
void ReadLinearLayout(Node& n, const json& j) {
    auto* g = n.AddComponent<G>();
    Read<float>(j, "spacing", [&](float s) { g->SetSpacing(s); });
    ReadLayout(*g, j);
}

// Here `spacing` is a pair such as [4, 8]; the single number a linear group takes would be logged
// and skipped.
void ReadGridLayout(Node& n, const json& j) {
    auto* g = n.AddComponent<GridLayoutGroup>();
    constexpr const char* kConstraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    Read<Vec2>(j, "cellSize", [&](Vec2 s) { g->SetCellSize(s); });
    Read<Vec2>(j, "spacing", [&](Vec2 s) { g->SetSpacing(s); });
    // `constraint` and `constraintCount` are read independently, so a count without a constraint
    // is still passed on.
    ReadEnum<GridLayoutGroup::Constraint>(j, "constraint", kConstraints, [&](GridLayoutGroup::Constraint c) { g->SetConstraint(c); });
    Read<int>(j, "constraintCount", [&](int c) { g->SetConstraintCount(c); });
    constexpr const char* kAxes[] = {"Horizontal", "Vertical"};
    ReadEnum<GridLayoutGroup::Axis>(j, "startAxis", kAxes, [&](GridLayoutGroup::Axis a) { g->SetStartAxis(a); });
    ReadLayout(*g, j);
}

void ReadContentSizeFitter(Node& n, const json& j) {
    auto* f = n.AddComponent<ContentSizeFitter>();
    using Mode = ContentSizeFitter::FitMode;
    // One table serves both axes, which share the FitMode enum.
    constexpr const char* kModes[] = {"Unconstrained", "MinSize", "PreferredSize"};
    ReadEnum<Mode>(j, "horizontalFit", kModes, [&](Mode m) { f->SetHorizontalFit(m); });
    ReadEnum<Mode>(j, "verticalFit", kModes, [&](Mode m) { f->SetVerticalFit(m); });
}

// Every reader checks the entry's shape once, so a malformed entry is a log line.
void Register(const char* type, void (*reader)(Node&, const json&)) {
    // The lambda outlives this call and keeps `type` as a bare pointer, not a copy of the text.
    // Pass a string literal, or another string that lives as long as the registry entry.
    ComponentRegistry::Register(type, [type, reader](Node& n, const json& j) {
        if (!j.is_object()) {
            Log::Error("UI component '", type, "' on '", n.name(), "' is not an object; skipped");
            return;
        }
        // Past this point `j` is an object, which the readers rely on when they look up keys with
        // find().
        reader(n, j);
    });
}

}  // namespace

// Each name here is the key under which the registry holds the reader, so renaming one breaks data
// that uses it. A new component needs a reader above and a line here.
void RegisterUiComponents() {
    Register("Canvas", ReadCanvas);
    Register("Image", ReadImage);
    Register("Text", ReadText);
    Register("TextSprites", ReadTextSprites);
    Register("Button", ReadButton);
    Register("Toggle", ReadToggle);
    Register("ToggleGroup", ReadToggleGroup);
    Register("InputField", ReadInputField);
    Register("ScrollRect", ReadScrollRect);
    Register("Mask", ReadMask);
    // Has no fields to read. The lambda captures nothing, which is what lets it convert to the
    // plain function pointer Register takes.
    Register("RectMask", [](Node& n, const json&) { n.AddComponent<RectMask>(); });
    Register("CanvasGroup", ReadCanvasGroup);
    Register("HorizontalLayoutGroup", ReadLinearLayout<HorizontalLayoutGroup>);
    Register("VerticalLayoutGroup", ReadLinearLayout<VerticalLayoutGroup>);
    Register("GridLayoutGroup", ReadGridLayout);
    Register("ContentSizeFitter", ReadContentSizeFitter);
    // The 2D physics components are registered from here as well, so a caller gets both sets with
    // one call.
    RegisterPhysics2DComponents();
}

}  // namespace engine
