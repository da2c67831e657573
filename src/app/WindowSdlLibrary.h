#pragma once

#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

// The window's libraries (SDL2 with its image, font and mixer companions, and the seventy-odd
// libraries those pull in) are opened when a window is first wanted, not when the program
// starts, so a headless run never maps them. Each function the window calls is found once and
// kept here; app/WindowSdl.h sends the calls through this table. The program is not linked
// against SDL, so a call to a function missing from the list fails to link.
#define MG_WINDOW_SDL_FUNCTIONS(X) \
    X(IMG_Init) \
    X(IMG_Load) \
    X(IMG_LoadSizedSVG_RW) \
    X(IMG_LoadTexture_RW) \
    X(IMG_Quit) \
    X(IMG_SavePNG) \
    X(Mix_AllocateChannels) \
    X(Mix_CloseAudio) \
    X(Mix_FreeChunk) \
    X(Mix_HaltChannel) \
    X(Mix_Init) \
    X(Mix_LoadWAV) \
    X(Mix_OpenAudio) \
    X(Mix_Pause) \
    X(Mix_PlayChannel) \
    X(Mix_Playing) \
    X(Mix_QuerySpec) \
    X(Mix_QuickLoad_RAW) \
    X(Mix_Quit) \
    X(Mix_Resume) \
    X(Mix_Volume) \
    X(SDL_ConvertSurfaceFormat) \
    X(SDL_CreateRGBSurfaceWithFormat) \
    X(SDL_CreateRGBSurfaceWithFormatFrom) \
    X(SDL_CreateRenderer) \
    X(SDL_CreateTexture) \
    X(SDL_CreateTextureFromSurface) \
    X(SDL_CreateThread) \
    X(SDL_CreateWindow) \
    X(SDL_Delay) \
    X(SDL_DestroyRenderer) \
    X(SDL_DestroyTexture) \
    X(SDL_DestroyWindow) \
    X(SDL_FillRect) \
    X(SDL_FreeSurface) \
    X(SDL_GetCPUCount) \
    X(SDL_GetError) \
    X(SDL_GetHint) \
    X(SDL_GetPerformanceCounter) \
    X(SDL_GetPerformanceFrequency) \
    X(SDL_GetRenderer) \
    X(SDL_GetRendererInfo) \
    X(SDL_GetRendererOutputSize) \
    X(SDL_GetWindowPixelFormat) \
    X(SDL_GetWindowSize) \
    X(SDL_HasIntersection) \
    X(SDL_Init) \
    X(SDL_InitSubSystem) \
    X(SDL_IntersectRect) \
    X(SDL_LockTexture) \
    X(SDL_MapRGBA) \
    X(SDL_PollEvent) \
    X(SDL_PushEvent) \
    X(SDL_QueryTexture) \
    X(SDL_Quit) \
    X(SDL_QuitSubSystem) \
    X(SDL_RWFromConstMem) \
    X(SDL_RWclose) \
    X(SDL_RenderClear) \
    X(SDL_RenderCopy) \
    X(SDL_RenderCopyF) \
    X(SDL_RenderFillRect) \
    X(SDL_RenderFillRectF) \
    X(SDL_RenderGeometry) \
    X(SDL_RenderGetWindow) \
    X(SDL_RenderPresent) \
    X(SDL_RenderReadPixels) \
    X(SDL_RenderSetClipRect) \
    X(SDL_SetHintWithPriority) \
    X(SDL_SetRenderDrawBlendMode) \
    X(SDL_SetRenderDrawColor) \
    X(SDL_SetTextureAlphaMod) \
    X(SDL_SetTextureBlendMode) \
    X(SDL_SetTextureColorMod) \
    X(SDL_SetWindowMinimumSize) \
    X(SDL_SetWindowSize) \
    X(SDL_ShowMessageBox) \
    X(SDL_StartTextInput) \
    X(SDL_UnionRect) \
    X(SDL_UnlockTexture) \
    X(SDL_WaitThread) \
    X(SDL_strcasecmp) \
    X(TTF_CloseFont) \
    X(TTF_FontAscent) \
    X(TTF_GetFontStyle) \
    X(TTF_Init) \
    X(TTF_OpenFont) \
    X(TTF_Quit) \
    X(TTF_RenderUTF8_Blended) \
    X(TTF_SetFontOutline) \
    X(TTF_SetFontStyle) \
    X(TTF_WasInit)

namespace app {

struct WindowSdlLibrary {
#define MG_WINDOW_SDL_POINTER(name) decltype(&::name) name = nullptr;
    MG_WINDOW_SDL_FUNCTIONS(MG_WINDOW_SDL_POINTER)
#undef MG_WINDOW_SDL_POINTER
    bool loaded = false;
    std::string error;  // why they did not
};

// The functions, opened on the first call from any thread (without a log line, so a thread may
// open them ahead); all null when the libraries did not load.
const WindowSdlLibrary& WindowSdl();
// Whether the window can be used; false with a log line naming the library or function missing.
bool LoadWindowLibraries();

}  // namespace app
