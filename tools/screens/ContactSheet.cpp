// Puts screenshots side by side, each shrunk by a whole factor (the mean of each block of
// pixels, so thin lines and text stay legible), in rows of COLUMNS on a dark ground:
//   contact_sheet OUT.png COLUMNS FACTOR IN.png...
// A picture that does not read is left out with a line on stderr; the sheet still comes out.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kGap = 6;                  // pixels between pictures and round the edge
constexpr Uint32 kGround = 0xFF202428;   // ARGB

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Shrunk(SDL_Surface& picture, int factor) {
    Surface argb(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return nullptr;
    const int w = argb->w / factor, h = argb->h / factor;
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                const auto* row = static_cast<const Uint32*>(argb->pixels) + static_cast<size_t>(y * factor + dy) * (argb->pitch / 4);
                for (int dx = 0; dx < factor; ++dx) {
                    const Uint32 p = row[x * factor + dx];
                    sum[0] += (p >> 16) & 255, sum[1] += (p >> 8) & 255, sum[2] += p & 255;
                }
            }
            const unsigned n = static_cast<unsigned>(factor * factor);
            static_cast<Uint32*>(out->pixels)[static_cast<size_t>(y) * (out->pitch / 4) + x] =
                0xFF000000u | (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n;
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png COLUMNS FACTOR IN.png...\n");
        return 2;
    }
    const int columns = std::atoi(argv[2]), factor = std::atoi(argv[3]);
    if (columns < 1 || factor < 1) {
        std::fprintf(stderr, "contact_sheet: COLUMNS and FACTOR are whole numbers from 1\n");
        return 2;
    }
    std::vector<Surface> shrunk;
    for (int i = 4; i < argc; ++i) {
        Surface picture(IMG_Load(argv[i]));
        Surface small = picture ? Shrunk(*picture, factor) : nullptr;
        if (!small) {
            std::fprintf(stderr, "contact_sheet: %s left out: %s\n", argv[i], SDL_GetError());
            continue;
        }
        shrunk.push_back(std::move(small));
    }
    if (shrunk.empty()) {
        std::fprintf(stderr, "contact_sheet: no picture read\n");
        return 1;
    }
    int cellW = 0, cellH = 0;
    for (const Surface& s : shrunk) cellW = std::max(cellW, s->w), cellH = std::max(cellH, s->h);
    const int shown = static_cast<int>(shrunk.size()), across = std::min(columns, shown), rows = (shown + columns - 1) / columns;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + across * (cellW + kGap), kGap + rows * (cellH + kGap), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) {
        std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet.get(), nullptr, kGround);
    for (int i = 0; i < shown; ++i) {
        SDL_Rect at{kGap + (i % columns) * (cellW + kGap), kGap + (i / columns) * (cellH + kGap), shrunk[i]->w, shrunk[i]->h};
        SDL_SetSurfaceBlendMode(shrunk[i].get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(shrunk[i].get(), nullptr, sheet.get(), &at);
    }
    // Opaque: three channels keep the file small.
    Surface rgb(SDL_ConvertSurfaceFormat(sheet.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb || IMG_SavePNG(rgb.get(), argv[1]) != 0) {
        std::fprintf(stderr, "contact_sheet: %s not written: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    return 0;
}
