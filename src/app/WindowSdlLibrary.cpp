/*
 * Opens the SDL libraries with dlopen and fills the function table once, on first use; either each
 * listed function is found or the table comes back empty with an error text.
 */
#include "app/WindowSdlLibrary.h"

#include <dlfcn.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace app {
namespace {

// The run-time names of the 2.x libraries, the ones their packages install.
constexpr const char* kLibraries[] = {"libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
                                      "libSDL2_mixer-2.0.so.0"};

WindowSdlLibrary Load() {
    std::vector<void*> handles;
    // Returns a fresh table, since pointers already found would dangle once the handles are
    // closed.
    const auto fail = [&handles](std::string error) {
        for (void* handle : handles) dlclose(handle);
        WindowSdlLibrary none;
        none.error = std::move(error);
        return none;
    };
    for (const char* name : kLibraries) {
        // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return fail(std::string("cannot load ") + name + ": " + dlerror());
        handles.push_back(handle);
    }
    // A handle also finds the functions of the libraries it depends on.
    const auto find = [&handles](const char* symbol) -> void* {
        for (void* handle : handles)
            if (void* found = dlsym(handle, symbol)) return found;
        return nullptr;
    };
    WindowSdlLibrary library;
// Needs the bare names, so WindowSdl.h, whose macros would rewrite them, must stay out of this
// file.
#define MG_WINDOW_SDL_FIND(name)                                          \
    library.name = reinterpret_cast<decltype(library.name)>(find(#name)); \
    if (!library.name) return fail("the window's libraries have no " #name " (too old a version?)");
    MG_WINDOW_SDL_FUNCTIONS(MG_WINDOW_SDL_FIND)
#undef MG_WINDOW_SDL_FIND
    library.loaded = true;
    return library;
}

}  // namespace

const WindowSdlLibrary& WindowSdl() {
    // A failed load is kept as well, so later calls do not try again.
    static const WindowSdlLibrary library = Load();
    return library;
}

bool LoadWindowLibraries() {
    const WindowSdlLibrary& library = WindowSdl();
    if (!library.loaded) engine::Log::Error("window: ", library.error);
    return library.loaded;
}

}  // namespace app
