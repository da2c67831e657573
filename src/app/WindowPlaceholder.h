#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace app {

// How a sprite without a picture is shown: a rounded shape in a colour of its own and a
// short label. The game may name its sprites better than their paths do.
class WindowPlaceholder {
public:
    using LabelProvider = std::function<std::string(const std::string& sprite)>;

    static void SetLabelProvider(LabelProvider provider);
    // The provider's label, else DefaultLabel.
    static std::string Label(const std::string& sprite);
    // The last path segment, cut to a few characters.
    static std::string DefaultLabel(const std::string& sprite);
    // The same opaque colour for a name on every run.
    static engine::Color ColorOf(const std::string& sprite);
};

// The game installs its own labels for placeholder sprites; null restores the default.
void SetSpriteLabelProvider(std::function<std::string(const std::string& sprite)> provider);

}  // namespace app
