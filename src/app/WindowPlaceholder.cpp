/*
 * Derives the look of a sprite without a picture from its name: a hash picks the hue, and an
 * installed provider or the last path segment gives the label. The provider sits in one slot for
 * the whole process.
 */
#include "app/WindowPlaceholder.h"

#include <cmath>
#include <cstdint>

#include "engine/SafeCall.h"
#include "engine/Utf8.h"

namespace app {
namespace {

constexpr size_t kMaxLabel = 10;

WindowPlaceholder::LabelProvider& Provider() {
    static WindowPlaceholder::LabelProvider provider;
    return provider;
}

uint32_t Fnv1a(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Hue from the hash, at a middle saturation and value so a black or white label reads on it.
engine::Color FromHue(float hue) {
    const float s = 0.55f, v = 0.85f;
    const float h6 = hue * 6;
    const int sector = static_cast<int>(h6) % 6;
    // Hue 0.5 gives h6 = 3, sector 3 and f = 0, so the colour is {0.3825, 0.85, 0.85}.
    const float f = h6 - std::floor(h6);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace

void WindowPlaceholder::SetLabelProvider(LabelProvider provider) { Provider() = std::move(provider); }

std::string WindowPlaceholder::Label(const std::string& sprite) {
    if (!Provider()) return DefaultLabel(sprite);
    // The default goes in first: a provider that throws leaves the assignment undone, so the label
    // still holds it.
    std::string label = DefaultLabel(sprite);
    engine::SafeCall("sprite label provider", [&] { label = Provider()(sprite); });
    return label;
}

std::string WindowPlaceholder::DefaultLabel(const std::string& sprite) {
    const size_t slash = sprite.find_last_of('/');
    const std::string last = slash == std::string::npos ? sprite : sprite.substr(slash + 1);
    // Ten characters stay whole; of eleven, nine are kept and the ellipsis makes ten.
    if (engine::Utf8::Length(last) <= kMaxLabel) return last;
    return engine::Utf8::Truncate(last, kMaxLabel - 1) + "\u2026";
}

engine::Color WindowPlaceholder::ColorOf(const std::string& sprite) {
    // The remainder keeps the hue below 1; with 360 hues, two names can share one.
    return FromHue(static_cast<float>(Fnv1a(sprite) % 360u) / 360.0f);
}

void SetSpriteLabelProvider(std::function<std::string(const std::string& sprite)> provider) {
    WindowPlaceholder::SetLabelProvider(std::move(provider));
}

}  // namespace app
