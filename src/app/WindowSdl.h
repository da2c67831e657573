/*
 * Sends the window's plain SDL calls through the table of function pointers that WindowSdl()
 * returns, and gives SDL objects owning pointers. The first use of a routed name opens the
 * libraries, and later uses read the same table. If the libraries did not load, the pointers are
 * null, so LoadWindowLibraries must have returned true before a call is made. The deleters use the
 * same names, so objects are freed through the table too.
 */
#pragma once

#include <memory>

#include "app/WindowSdlLibrary.h"

// SDL's names stand for the functions the window's libraries were opened with, so the window's
// code reads as plain SDL.
#define IMG_Init (::app::WindowSdl().IMG_Init)
// A macro's name is not expanded again inside its own replacement, so `IMG_Load(path)` becomes
// `(::app::WindowSdl().IMG_Load)(path)` with the member name left plain.
#define IMG_Load (::app::WindowSdl().IMG_Load)
#define IMG_LoadSizedSVG_RW (::app::WindowSdl().IMG_LoadSizedSVG_RW)
#define IMG_LoadTexture_RW (::app::WindowSdl().IMG_LoadTexture_RW)
#define IMG_Quit (::app::WindowSdl().IMG_Quit)
#define IMG_SavePNG (::app::WindowSdl().IMG_SavePNG)
// These macros take no parameters, so they replace the bare name wherever it appears after this
// header. A name passed without a call yields the function pointer, `&name` yields the address of
// the table's field, and `::name` does not compile.
#define Mix_AllocateChannels (::app::WindowSdl().Mix_AllocateChannels)
#define Mix_CloseAudio (::app::WindowSdl().Mix_CloseAudio)
#define Mix_FreeChunk (::app::WindowSdl().Mix_FreeChunk)
#define Mix_HaltChannel (::app::WindowSdl().Mix_HaltChannel)
#define Mix_Init (::app::WindowSdl().Mix_Init)
#define Mix_LoadWAV (::app::WindowSdl().Mix_LoadWAV)
#define Mix_OpenAudio (::app::WindowSdl().Mix_OpenAudio)
#define Mix_Pause (::app::WindowSdl().Mix_Pause)
#define Mix_PlayChannel (::app::WindowSdl().Mix_PlayChannel)
#define Mix_Playing (::app::WindowSdl().Mix_Playing)
#define Mix_QuerySpec (::app::WindowSdl().Mix_QuerySpec)
// The chunk points at the caller's samples instead of copying them, so the samples must outlive
// it.
#define Mix_QuickLoad_RAW (::app::WindowSdl().Mix_QuickLoad_RAW)
#define Mix_Quit (::app::WindowSdl().Mix_Quit)
#define Mix_Resume (::app::WindowSdl().Mix_Resume)
#define Mix_Volume (::app::WindowSdl().Mix_Volume)
// Routing another function takes a line here and an entry in MG_WINDOW_SDL_FUNCTIONS; with the
// line alone, the table has no such member and the call does not compile.
#define SDL_ConvertSurfaceFormat (::app::WindowSdl().SDL_ConvertSurfaceFormat)
#define SDL_CreateRGBSurfaceWithFormat (::app::WindowSdl().SDL_CreateRGBSurfaceWithFormat)
// The surface borrows the caller's pixels, which must stay alive as long as it does.
#define SDL_CreateRGBSurfaceWithFormatFrom (::app::WindowSdl().SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_CreateRenderer (::app::WindowSdl().SDL_CreateRenderer)
#define SDL_CreateTexture (::app::WindowSdl().SDL_CreateTexture)
#define SDL_CreateTextureFromSurface (::app::WindowSdl().SDL_CreateTextureFromSurface)
#define SDL_CreateThread (::app::WindowSdl().SDL_CreateThread)
#define SDL_CreateWindow (::app::WindowSdl().SDL_CreateWindow)
#define SDL_Delay (::app::WindowSdl().SDL_Delay)
#define SDL_DestroyRenderer (::app::WindowSdl().SDL_DestroyRenderer)
#define SDL_DestroyTexture (::app::WindowSdl().SDL_DestroyTexture)
#define SDL_DestroyWindow (::app::WindowSdl().SDL_DestroyWindow)
#define SDL_FillRect (::app::WindowSdl().SDL_FillRect)
#define SDL_FreeSurface (::app::WindowSdl().SDL_FreeSurface)
#define SDL_GetCPUCount (::app::WindowSdl().SDL_GetCPUCount)
// IMG_GetError, Mix_GetError and TTF_GetError are macros for this name, so they reach the table
// through this line as well.
#define SDL_GetError (::app::WindowSdl().SDL_GetError)
#define SDL_GetHint (::app::WindowSdl().SDL_GetHint)
#define SDL_GetPerformanceCounter (::app::WindowSdl().SDL_GetPerformanceCounter)
#define SDL_GetPerformanceFrequency (::app::WindowSdl().SDL_GetPerformanceFrequency)
#define SDL_GetRenderer (::app::WindowSdl().SDL_GetRenderer)
#define SDL_GetRendererInfo (::app::WindowSdl().SDL_GetRendererInfo)
#define SDL_GetRendererOutputSize (::app::WindowSdl().SDL_GetRendererOutputSize)
#define SDL_GetWindowPixelFormat (::app::WindowSdl().SDL_GetWindowPixelFormat)
#define SDL_GetWindowSize (::app::WindowSdl().SDL_GetWindowSize)
// Helpers that SDL's headers define inline, such as SDL_PointInRect, need no line because they
// call nothing in the library.
#define SDL_HasIntersection (::app::WindowSdl().SDL_HasIntersection)
#define SDL_Init (::app::WindowSdl().SDL_Init)
#define SDL_InitSubSystem (::app::WindowSdl().SDL_InitSubSystem)
#define SDL_IntersectRect (::app::WindowSdl().SDL_IntersectRect)
#define SDL_LockTexture (::app::WindowSdl().SDL_LockTexture)
#define SDL_MapRGBA (::app::WindowSdl().SDL_MapRGBA)
#define SDL_PollEvent (::app::WindowSdl().SDL_PollEvent)
#define SDL_PushEvent (::app::WindowSdl().SDL_PushEvent)
#define SDL_QueryTexture (::app::WindowSdl().SDL_QueryTexture)
#define SDL_Quit (::app::WindowSdl().SDL_Quit)
#define SDL_QuitSubSystem (::app::WindowSdl().SDL_QuitSubSystem)
// The stream reads the caller's memory in place, so that memory must last until the stream is
// closed.
#define SDL_RWFromConstMem (::app::WindowSdl().SDL_RWFromConstMem)
#define SDL_RWclose (::app::WindowSdl().SDL_RWclose)
#define SDL_RenderClear (::app::WindowSdl().SDL_RenderClear)
#define SDL_RenderCopy (::app::WindowSdl().SDL_RenderCopy)
#define SDL_RenderCopyF (::app::WindowSdl().SDL_RenderCopyF)
#define SDL_RenderFillRect (::app::WindowSdl().SDL_RenderFillRect)
#define SDL_RenderFillRectF (::app::WindowSdl().SDL_RenderFillRectF)
#define SDL_RenderGeometry (::app::WindowSdl().SDL_RenderGeometry)
#define SDL_RenderGetWindow (::app::WindowSdl().SDL_RenderGetWindow)
#define SDL_RenderPresent (::app::WindowSdl().SDL_RenderPresent)
#define SDL_RenderReadPixels (::app::WindowSdl().SDL_RenderReadPixels)
#define SDL_RenderSetClipRect (::app::WindowSdl().SDL_RenderSetClipRect)
#define SDL_SetHintWithPriority (::app::WindowSdl().SDL_SetHintWithPriority)
#define SDL_SetRenderDrawBlendMode (::app::WindowSdl().SDL_SetRenderDrawBlendMode)
#define SDL_SetRenderDrawColor (::app::WindowSdl().SDL_SetRenderDrawColor)
#define SDL_SetTextureAlphaMod (::app::WindowSdl().SDL_SetTextureAlphaMod)
#define SDL_SetTextureBlendMode (::app::WindowSdl().SDL_SetTextureBlendMode)
#define SDL_SetTextureColorMod (::app::WindowSdl().SDL_SetTextureColorMod)
#define SDL_SetWindowMinimumSize (::app::WindowSdl().SDL_SetWindowMinimumSize)
#define SDL_SetWindowSize (::app::WindowSdl().SDL_SetWindowSize)
#define SDL_ShowMessageBox (::app::WindowSdl().SDL_ShowMessageBox)
#define SDL_StartTextInput (::app::WindowSdl().SDL_StartTextInput)
#define SDL_UnionRect (::app::WindowSdl().SDL_UnionRect)
#define SDL_UnlockTexture (::app::WindowSdl().SDL_UnlockTexture)
#define SDL_WaitThread (::app::WindowSdl().SDL_WaitThread)
#define SDL_strcasecmp (::app::WindowSdl().SDL_strcasecmp)
#define TTF_CloseFont (::app::WindowSdl().TTF_CloseFont)
#define TTF_FontAscent (::app::WindowSdl().TTF_FontAscent)
#define TTF_GetFontStyle (::app::WindowSdl().TTF_GetFontStyle)
#define TTF_Init (::app::WindowSdl().TTF_Init)
#define TTF_OpenFont (::app::WindowSdl().TTF_OpenFont)
#define TTF_Quit (::app::WindowSdl().TTF_Quit)
#define TTF_RenderUTF8_Blended (::app::WindowSdl().TTF_RenderUTF8_Blended)
#define TTF_SetFontOutline (::app::WindowSdl().TTF_SetFontOutline)
#define TTF_SetFontStyle (::app::WindowSdl().TTF_SetFontStyle)
#define TTF_WasInit (::app::WindowSdl().TTF_WasInit)

namespace app {

// Owning pointers for the SDL objects the window keeps.
struct WindowSdlDeleter {
    // Overloads let one deleter type serve every kind of object, and unique_ptr does not call it
    // for a null pointer.
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    // Destroying a renderer also frees its textures, so an owned texture must be released before
    // its renderer, or this would free it a second time.
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    // Fonts have to be closed before TTF_Quit.
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    // A loader told to close its source takes the stream over; pass it `release()` then, or the
    // stream is closed twice.
    void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
};

// Works for the types with an overload above; another type, such as SDL_Thread, fails to compile
// when the pointer is destroyed.
template <class T>
using SdlPtr = std::unique_ptr<T, WindowSdlDeleter>;

}  // namespace app
