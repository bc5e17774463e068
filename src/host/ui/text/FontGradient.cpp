/*
 * Replaces the colour of each vertex in a mesh by its height, in two passes: the first finds the
 * vertical extent, the second blends between the two end colours.
 */
#include "host/ui/text/FontGradient.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

/// The channels as the bytes that a vertex holds.
Vector4 BytesOf(Color color) {
    const Color32 bytes = Color32::From(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

void FontGradient::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
    fields("useGraphicAlpha", useGraphicAlpha);
}

void FontGradient::ModifyMesh(Geometry& mesh) {
    if (mesh.Vertices().empty()) return;
    float top = mesh.Vertices()[0].position.y, bottom = top;
    for (const Vertex& vertex : mesh.Vertices()) {
        top = std::max(top, vertex.position.y);
        bottom = std::min(bottom, vertex.position.y);
    }
    const Vector4 high = BytesOf(topColor), low = BytesOf(bottomColor);
    // Only the colour changes, so the vertices are coloured where they lie.
    for (Vertex& vertex : mesh.EditVertices()) {
        // A mesh without height would divide by zero, so it takes t = 0 and is `bottomColor`
        // throughout. From -10 to 10, a vertex at 5 gets t = 0.75.
        const float t = top > bottom ? std::clamp((vertex.position.y - bottom) / (top - bottom), 0.0f, 1.0f) : 0;
        const Vector4 channels = low + t * (high - low);
        // The cast drops the fraction: 127.5 is stored as 127.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel); };
        vertex.color = {byte(channels.r), byte(channels.g), byte(channels.b), byte(channels.a)};
    }
}

}  // namespace gamehost
