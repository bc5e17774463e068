// Stand-ins for the functions of the window library that the window calls (see `LateFunction`): the program opens
// it when it first opens a window, as it brings a third of the program's libraries with it (the desktop's
// protocols, its sound servers and message bus), and a headless run should not pay for them.

#include <SDL.h>

#include "base/SharedLibrary.h"

namespace gamehost {
namespace {

/// The name of the interface of version 2, which the headers are of.
const SharedLibrary& Library() {
    static const SharedLibrary library = *SharedLibrary::Open("libSDL2-2.0.so.0");
    return library;
}

/// The library's function of the type of `Declared`.
template <auto& Declared>
auto* Forward(const char* name) {
    return LateFunction<Declared>(Library(), name);
}

}  // namespace
}  // namespace gamehost

using gamehost::Forward;

extern "C" {

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return Forward<SDL_CreateWindow>("SDL_CreateWindow")(title, x, y, w, h, flags);
}

void SDL_DisableScreenSaver() {
    return Forward<SDL_DisableScreenSaver>("SDL_DisableScreenSaver")();
}

void SDL_EnableScreenSaver() {
    return Forward<SDL_EnableScreenSaver>("SDL_EnableScreenSaver")();
}

void SDL_free(void* mem) {
    return Forward<SDL_free>("SDL_free")(mem);
}

char* SDL_GetClipboardText() {
    return Forward<SDL_GetClipboardText>("SDL_GetClipboardText")();
}

int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    return Forward<SDL_GetDisplayUsableBounds>("SDL_GetDisplayUsableBounds")(displayIndex, rect);
}

char* SDL_getenv(const char* name) {
    return Forward<SDL_getenv>("SDL_getenv")(name);
}

const char* SDL_GetError() {
    return Forward<SDL_GetError>("SDL_GetError")();
}

SDL_GLContext SDL_GL_CreateContext(SDL_Window* window) {
    return Forward<SDL_GL_CreateContext>("SDL_GL_CreateContext")(window);
}

void SDL_GL_DeleteContext(SDL_GLContext context) {
    return Forward<SDL_GL_DeleteContext>("SDL_GL_DeleteContext")(context);
}

int SDL_GL_GetAttribute(SDL_GLattr attr, int* value) {
    return Forward<SDL_GL_GetAttribute>("SDL_GL_GetAttribute")(attr, value);
}

void SDL_GL_GetDrawableSize(SDL_Window* window, int* w, int* h) {
    return Forward<SDL_GL_GetDrawableSize>("SDL_GL_GetDrawableSize")(window, w, h);
}

int SDL_GL_SetAttribute(SDL_GLattr attr, int value) {
    return Forward<SDL_GL_SetAttribute>("SDL_GL_SetAttribute")(attr, value);
}

int SDL_GL_SetSwapInterval(int interval) {
    return Forward<SDL_GL_SetSwapInterval>("SDL_GL_SetSwapInterval")(interval);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    return Forward<SDL_GL_SwapWindow>("SDL_GL_SwapWindow")(window);
}

int SDL_InitSubSystem(Uint32 flags) {
    return Forward<SDL_InitSubSystem>("SDL_InitSubSystem")(flags);
}

int SDL_PollEvent(SDL_Event* event) {
    return Forward<SDL_PollEvent>("SDL_PollEvent")(event);
}

void SDL_Quit() {
    return Forward<SDL_Quit>("SDL_Quit")();
}

int SDL_SetClipboardText(const char* text) {
    return Forward<SDL_SetClipboardText>("SDL_SetClipboardText")(text);
}

SDL_bool SDL_SetHint(const char* name, const char* value) {
    return Forward<SDL_SetHint>("SDL_SetHint")(name, value);
}

}  // extern "C"
