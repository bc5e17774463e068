#pragma once

#include <span>

#include "engine/render/Geometry.h"

struct ImDrawData;

namespace gamehost {

class RenderTexture;
class Texture;

/// The immediate-mode GUI's latest frame as the engine draws it, over the overlay canvases: one geometry in GUI
/// pixels (origin at the top left) and the runs of its indices that share a texture and a clip rectangle. It stays
/// until the next frame of the GUI replaces it. Main thread only.
class GuiLists {
public:
    struct Command {
        int firstIndex = 0;
        int indexCount = 0;
        /// In GUI pixels; none when the command lies wholly inside its rectangle.
        std::optional<Rect> clip;
        Texture* texture = nullptr;
    };

    static const Geometry& Vertices();
    static std::span<const Command> Commands();

    /// Copies the library's lists, whose texture ids are the engine's textures.
    static void Take(const ImDrawData& data);
    static void Clear();

    /// One draw call for each command.
    static void Paint(RenderTexture& screen);
};

}  // namespace gamehost
