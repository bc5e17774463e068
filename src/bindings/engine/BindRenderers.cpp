#include "bindings/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinWeights.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "lua/Collections.h"

namespace gamehost {
namespace {

void SetPropertyBlock(Renderer& renderer, const PropertyBlock* block) {
    renderer.Properties = block ? *block : PropertyBlock();
}

void BindCamera(const Module& engine) {
    engine.Enum<ClearMode>("ClearMode");
    engine
        .Class<Camera, Behaviour>("Camera")
        // (point) The screen point, in pixels from the bottom left, at which a point of the world shows; its z is
        // the distance ahead of the camera.
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        // (point) Where a point of the world shows in the viewport, from (0, 0) at its bottom left to (1, 1) at
        // its top right; its z is the distance ahead of the camera.
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        // (point) The point of the world that shows at a screen point in pixels, at its z ahead of the camera.
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        // (point) A screen point in pixels as a viewport point from 0 to 1; z stays.
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        // (point) The point of the world that shows at a viewport point from 0 to 1, at its z ahead of the camera.
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        // (point) A viewport point from 0 to 1 as a screen point in pixels; z stays.
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        // (point) The ray from the near plane through a screen point in pixels; z is ignored.
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay")
        // (point) The ray from the near plane through a viewport point from 0 to 1; z is ignored.
        .Method<&Camera::ViewportPointToRay>("ViewportPointToRay")
        // (replacement) Draws now, enabled or not; a replacement shader, if given, takes the place of every
        // material's.
        .Method<&Camera::Render>("Render", Defaults(nullptr))
        // (event, buffer) Runs the buffer at that point of every drawing, after those added before; nil is an
        // error.
        .Method<&Camera::AddCommandBuffer>("AddCommandBuffer")
        // (event, buffer) Stops running the buffer at that point.
        .Method<&Camera::RemoveCommandBuffer>("RemoveCommandBuffer")
        // (event) Stops running every buffer at that point.
        .Method<&Camera::RemoveCommandBuffers>("RemoveCommandBuffers")
        // Stops running every buffer, at both points.
        .Method<&Camera::RemoveAllCommandBuffers>("RemoveAllCommandBuffers")
        // (event) The buffers run at that point, in the order they run.
        .Method<&Camera::CommandBuffers>("GetCommandBuffers")
        // How many buffers it runs, at both points together.
        .Getter<&Camera::CommandBufferCount>("CommandBufferCount")
        // Of the enabled cameras whose object has the tag "MainCamera", the one enabled last; nil for none.
        .Getter<&Camera::Main>("Main")
        // The enabled cameras, in the order in which they draw.
        .Getter<&Camera::All>("All")
        // The width of its part of the target over the height; 1 while that part is empty.
        .Getter<&Camera::Aspect>("Aspect")
        // Its part of the target, in pixels from the bottom left, without what lies outside the target.
        .Getter<&Camera::PixelArea>("PixelArea")
        // The width of its part of the target, in whole pixels.
        .Getter<&Camera::PixelWidth>("PixelWidth")
        // The height of its part of the target, in whole pixels.
        .Getter<&Camera::PixelHeight>("PixelHeight")
        // What it clears before it draws: the colour and depth (the default), the depth alone, or nothing.
        .Field<&Camera::Clear>("Clear")
        // The colour that it clears to; opaque black by default.
        .Field<&Camera::BackgroundColor>("BackgroundColor")
        // The layers whose objects it draws; all by default.
        .Field<&Camera::CullingMask>("CullingMask")
        // Whether it draws without perspective.
        .Field<&Camera::Orthographic>("Orthographic")
        // Half the height of the view without perspective, in units; 5 by default.
        .Field<&Camera::OrthographicSize>("OrthographicSize")
        // The angle from the bottom of the view to its top, in degrees; 60 by default.
        .Field<&Camera::FieldOfView>("FieldOfView")
        // The distance ahead below which nothing is drawn, in units; 0.3 by default.
        .Field<&Camera::NearClipPlane>("NearClipPlane")
        // The distance ahead beyond which nothing is drawn, in units; 1000 by default.
        .Field<&Camera::FarClipPlane>("FarClipPlane")
        // Its place in the order of drawing, the lowest first, among the cameras with a target texture, which
        // draw before those of the screen, or among those of the screen.
        .Field<&Camera::Depth>("Depth")
        // Its part of the target, from (0, 0) at the bottom left to (1, 1) at the top right.
        .Field<&Camera::Viewport>("Viewport")
        // The texture that it draws into; nil for the screen.
        .Field<&Camera::TargetTexture>("TargetTexture")
        // Whether it draws into a floating-point picture of its own, which its buffers see with values above 1,
        // copied into its target at the end.
        .Field<&Camera::AllowHdr>("AllowHdr");
}

void BindMeshes(const Module& engine) {
    engine
        .Class<Mesh, Asset>("Mesh")
        // An empty mesh.
        .Constructor<>()
        // Empties every list.
        .Method<&Mesh::Clear>("Clear")
        // The box around its sound triangles, in its own space.
        .Getter<&Mesh::GetBounds>("Bounds")
        // The positions of the vertices; a list read is a copy, so write the whole list.
        .Property<&Mesh::Vertices, &Mesh::SetVertices>("Vertices")
        // The texture coordinates of the vertices; a vertex beyond the end of the list gets (0, 0).
        .Property<&Mesh::Uv, &Mesh::SetUv>("Uv")
        // The colours of the vertices; a vertex beyond the end of the list is white.
        .Property<&Mesh::Colors, &Mesh::SetColors>("Colors")
        // The normals of the vertices; a vertex beyond the end of the list gets (0, 0, -1).
        .Property<&Mesh::Normals, &Mesh::SetNormals>("Normals")
        // Three vertex numbers from 0 a triangle, clockwise when seen from the front; a triangle that names a
        // missing vertex is left out.
        .Property<&Mesh::Triangles, &Mesh::SetTriangles>("Triangles");
    engine
        .Class<MeshFilter, Component>("MeshFilter")
        // The mesh that the mesh renderer of its object draws; nil for none.
        .Field<&MeshFilter::Mesh>("Mesh");
    engine
        .Class<LineRenderer, Renderer>("LineRenderer")
        // (index, position) Moves the point at that index from 0; an index outside the points is an error.
        .Method<&LineRenderer::SetPosition>("SetPosition")
        // (index) The point at that index from 0; an index outside the points is an error.
        .Method<&LineRenderer::GetPosition>("GetPosition")
        // (start, end) The widths at the first point and at the last, in units; between them the width runs
        // evenly.
        .Method<&LineRenderer::SetWidths>("SetWidths")
        // (start, end) The colours at the first point and at the last; between them the colour runs evenly.
        .Method<&LineRenderer::SetColors>("SetColors")
        // The points that the band runs through, in order; a list read is a copy, so write the whole list.
        .Property<&LineRenderer::Positions, &LineRenderer::SetPositions>("Positions")
        // How many points there are; new ones lie at the origin, and a count below 0 or above 100,000 is an error.
        .Property<&LineRenderer::PositionCount, &LineRenderer::SetPositionCount>("PositionCount")
        // Whether the points are in the world rather than in the object's space; false by default.
        .Property<&LineRenderer::UseWorldSpace, &LineRenderer::SetUseWorldSpace>("UseWorldSpace")
        // The width at the first point, in units; 1 by default.
        .Getter<&LineRenderer::StartWidth>("StartWidth")
        // The width at the last point, in units; 1 by default.
        .Getter<&LineRenderer::EndWidth>("EndWidth")
        // The colour at the first point; white by default.
        .Getter<&LineRenderer::StartColor>("StartColor")
        // The colour at the last point; white by default.
        .Getter<&LineRenderer::EndColor>("EndColor");
    engine
        .Class<TrailRenderer, Renderer>("TrailRenderer")
        // Forgets every point, so that the band starts again from where the object is.
        .Method<&TrailRenderer::Clear>("Clear")
        // (index) A kept point in the world, from 0 for the newest; an index outside the points is an error.
        .Method<&TrailRenderer::GetPosition>("GetPosition")
        // How many points it keeps, without the object's place now.
        .Getter<&TrailRenderer::PositionCount>("PositionCount")
        // The seconds that a point lives; 5 by default.
        .Field<&TrailRenderer::Time>("Time")
        // How far, in units of the world, the object goes from the last point before another is kept; 0.1 by
        // default.
        .Field<&TrailRenderer::MinVertexDistance>("MinVertexDistance")
        // The width at the object, in units; 1 by default.
        .Field<&TrailRenderer::StartWidth>("StartWidth")
        // The width at points of `Time` seconds of age, in units; 1 by default.
        .Field<&TrailRenderer::EndWidth>("EndWidth")
        // The colour at the object; white by default.
        .Field<&TrailRenderer::StartColor>("StartColor")
        // The colour at points of `Time` seconds of age; white by default.
        .Field<&TrailRenderer::EndColor>("EndColor")
        // Whether it keeps new points; the old ones still age and go. True by default.
        .Field<&TrailRenderer::Emitting>("Emitting");
}

}  // namespace

void BindMeshRenderer(Module& engine) {
    engine.Class<MeshRenderer, Renderer>("MeshRenderer");
}

void BindSkinWeights(Module& engine) {
    engine.Enum<SkinWeights>("SkinWeights");
}

void BindRenderers(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindCamera(engine);

    // The setting "sorting_layers" names the sorting layers from back to front, with commas between.
    engine
        .Library("SortingLayers")
        // (name) The layer's value, its distance from "Default"; 0 for an unknown name.
        .Method<&SortingLayers::Find>("Find")
        // (value) The name of the layer of that value; empty for an unknown value.
        .Method<&SortingLayers::NameOf>("NameOf");
    engine
        .Class<SortingGroup, Behaviour>("SortingGroup")
        // The sorting layer by which the renderers at and below its object sort as one; "Default" by default.
        .Field<&SortingGroup::SortingLayerName>("SortingLayerName")
        // Their order within the layer, the lowest behind; their own orders count only among themselves.
        .Field<&SortingGroup::SortingOrder>("SortingOrder");

    engine
        .Class<Renderer, Behaviour>("Renderer")
        // (block) Copies in values for this renderer alone, which go before those of its materials; nil clears
        // them.
        .Method<&SetPropertyBlock>("SetPropertyBlock")
        // (block) Copies the renderer's own values into the block, in place of what it held.
        .Method<[](Renderer& renderer, PropertyBlock& block) { block = renderer.Properties; }>("GetPropertyBlock")
        // The box around what it draws, in the world; a point at its object's position when it draws nothing.
        .Getter<&Renderer::GetBounds>("Bounds")
        // Its first material, which others may share; the stand-in while it has none. Writing it replaces the
        // first.
        .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("SharedMaterial")
        // Its first material, which reading replaces, with the others, by copies that no other renderer uses;
        // writing it replaces the first as `SharedMaterial` does.
        .Property<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("Material")
        // Its materials, which reading replaces by copies that no other renderer uses.
        .Getter<&Renderer::OwnMaterials>("Materials")
        // Its materials, which others may share; its shape is drawn once with each. Empty draws with the
        // stand-in.
        .Field<&Renderer::SharedMaterials>("SharedMaterials")
        // The sorting layer that it is drawn in; "Default" by default.
        .Field<&Renderer::SortingLayerName>("SortingLayerName")
        // Its order within the layer, the lowest behind.
        .Field<&Renderer::SortingOrder>("SortingOrder");

    engine
        .Class<SpriteRenderer, Renderer>("SpriteRenderer")
        // The sprite that it draws, its pivot at the object's position; nil draws nothing.
        .Field<&SpriteRenderer::Sprite>("Sprite")
        // The tint of the sprite; white by default.
        .Field<&SpriteRenderer::Color>("Color")
        // Whether the sprite is mirrored left to right.
        .Field<&SpriteRenderer::FlipX>("FlipX")
        // Whether the sprite is mirrored top to bottom.
        .Field<&SpriteRenderer::FlipY>("FlipY");

    BindMeshes(engine);
}

}  // namespace gamehost
