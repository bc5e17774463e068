#include "engine/gui/GuiLists.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <imgui.h>

#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"

namespace gamehost {
namespace {

// Never freed: their buffers outlive the graphics context. Their capacity is kept from frame to frame.
auto& geometry = *new Geometry;
auto& commands = *new std::vector<GuiLists::Command>;

Color32 ColorOf(ImU32 packed) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(packed >> shift & 0xff); };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            channel(IM_COL32_A_SHIFT)};
}

/// Most commands lie wholly inside their clip rectangle, and need not pay for clipping each pixel.
bool Within(const Rect& area, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    return std::ranges::all_of(indices, [&](std::uint32_t index) {
        const Vector3& at = vertices[index].position;
        return at.x >= area.x && at.y >= area.y && at.x <= area.x + area.width && at.y <= area.y + area.height;
    });
}

}  // namespace

const Geometry& GuiLists::Vertices() {
    return geometry;
}

std::span<const GuiLists::Command> GuiLists::Commands() {
    return commands;
}

void GuiLists::Take(const ImDrawData& data) {
    std::vector<Vertex>& vertices = geometry.EditVertices();
    std::vector<std::uint32_t>& indices = geometry.EditIndices();
    vertices.clear();
    indices.clear();
    commands.clear();

    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const auto firstIndex = static_cast<int>(indices.size());
        for (const ImDrawVert& vertex : list->VtxBuffer)
            vertices.push_back({.position = {vertex.pos.x, vertex.pos.y, 0},
                                .color = ColorOf(vertex.col),
                                .uv = {vertex.uv.x, vertex.uv.y}});
        // Without a back end flag for it, the library keeps every list within 16-bit indices and no offset.
        for (const ImDrawIdx index : list->IdxBuffer) indices.push_back(first + index);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            const ImVec4& clip = command.ClipRect;
            const auto start = firstIndex + static_cast<int>(command.IdxOffset);
            const auto count = static_cast<int>(command.ElemCount);
            const Rect area = Rect::Between({clip.x, clip.y}, {clip.z, clip.w});
            commands.push_back({.firstIndex = start,
                                .indexCount = count,
                                .clip = Within(area, vertices, std::span(indices).subspan(start, count))
                                            ? std::nullopt
                                            : std::optional(area),
                                .texture = static_cast<Texture*>(command.TextureId)});
        }
    }
}

void GuiLists::Clear() {
    if (commands.empty()) return;
    geometry.EditVertices().clear();
    geometry.EditIndices().clear();
    commands.clear();
}

void GuiLists::Paint(RenderTexture& screen) {
    if (commands.empty()) return;
    const Vector2 size = screen.Size();
    Painter painter(screen, glm::orthoLH_NO(0.0f, size.x, size.y, 0.0f, -1.0f, 1.0f));
    const Material& material = *Material::Default("GUI/Default");
    for (const Command& command : commands) {
        painter.Draw({.geometry = &geometry,
                      .firstIndex = command.firstIndex,
                      .indexCount = command.indexCount,
                      .material = &material,
                      .texture = command.texture,
                      .clip = command.clip});
    }
}

}  // namespace gamehost
