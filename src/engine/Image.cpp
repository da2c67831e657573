#include "engine/Image.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {
Image::SizeProvider& Provider() {
    static Image::SizeProvider provider;
    return provider;
}

int OriginCount(Image::FillMethod m) {
    return m == Image::FillMethod::Horizontal || m == Image::FillMethod::Vertical ? 2 : 4;
}
}  // namespace

void Image::SetSizeProvider(SizeProvider provider) { Provider() = std::move(provider); }

void Image::SetNativeSize() {
    if (!node() || sprite_.empty() || !Provider()) return;
    const std::optional<Vec2> size = Provider()(sprite_);
    if (!size || !(size->x >= 0) || !(size->y >= 0)) {
        Log::Debug("Image: no native size for sprite '", sprite_, "'");
        return;
    }
    node()->SetSize(*size);
}

void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    if (fillOrigin_ >= OriginCount(m)) fillOrigin_ = 0;
}

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin >= OriginCount(fillMethod_)) {
        Log::Warning("Image: fill origin ", origin, " does not exist for this fill method; using 0");
        origin = 0;
    }
    fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount); }

}  // namespace engine
