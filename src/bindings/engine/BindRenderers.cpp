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
    engine.Class<Camera, Behaviour>("Camera")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint")
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay")
        .Method<&Camera::ViewportPointToRay>("ViewportPointToRay")
        .Method<&Camera::Render>("Render", Defaults(nullptr))
        .Method<&Camera::AddCommandBuffer>("AddCommandBuffer")
        .Method<&Camera::RemoveCommandBuffer>("RemoveCommandBuffer")
        .Method<&Camera::RemoveCommandBuffers>("RemoveCommandBuffers")
        .Method<&Camera::RemoveAllCommandBuffers>("RemoveAllCommandBuffers")
        .Method<&Camera::CommandBuffers>("GetCommandBuffers")
        .Getter<&Camera::CommandBufferCount>("CommandBufferCount")
        .Getter<&Camera::Main>("Main")
        .Getter<&Camera::All>("All")
        .Getter<&Camera::Aspect>("Aspect")
        .Getter<&Camera::PixelArea>("PixelArea")
        .Getter<&Camera::PixelWidth>("PixelWidth")
        .Getter<&Camera::PixelHeight>("PixelHeight")
        .Field<&Camera::Clear>("Clear")
        .Field<&Camera::BackgroundColor>("BackgroundColor")
        .Field<&Camera::CullingMask>("CullingMask")
        .Field<&Camera::Orthographic>("Orthographic")
        .Field<&Camera::OrthographicSize>("OrthographicSize")
        .Field<&Camera::FieldOfView>("FieldOfView")
        .Field<&Camera::NearClipPlane>("NearClipPlane")
        .Field<&Camera::FarClipPlane>("FarClipPlane")
        .Field<&Camera::Depth>("Depth")
        .Field<&Camera::Viewport>("Viewport")
        .Field<&Camera::TargetTexture>("TargetTexture")
        .Field<&Camera::AllowHdr>("AllowHdr");
}

void BindMeshes(const Module& engine) {
    engine.Class<Mesh, Asset>("Mesh")
        .Constructor<>()
        .Method<&Mesh::Clear>("Clear")
        .Getter<&Mesh::GetBounds>("Bounds")
        .Property<&Mesh::Vertices, &Mesh::SetVertices>("Vertices")
        .Property<&Mesh::Uv, &Mesh::SetUv>("Uv")
        .Property<&Mesh::Colors, &Mesh::SetColors>("Colors")
        .Property<&Mesh::Normals, &Mesh::SetNormals>("Normals")
        .Property<&Mesh::Triangles, &Mesh::SetTriangles>("Triangles");
    engine.Class<MeshFilter, Component>("MeshFilter").Field<&MeshFilter::Mesh>("Mesh");
    engine.Class<LineRenderer, Renderer>("LineRenderer")
        .Method<&LineRenderer::SetPosition>("SetPosition")
        .Method<&LineRenderer::GetPosition>("GetPosition")
        .Method<&LineRenderer::SetWidths>("SetWidths")
        .Method<&LineRenderer::SetColors>("SetColors")
        .Property<&LineRenderer::Positions, &LineRenderer::SetPositions>("Positions")
        .Property<&LineRenderer::PositionCount, &LineRenderer::SetPositionCount>("PositionCount")
        .Property<&LineRenderer::UseWorldSpace, &LineRenderer::SetUseWorldSpace>("UseWorldSpace")
        .Getter<&LineRenderer::StartWidth>("StartWidth")
        .Getter<&LineRenderer::EndWidth>("EndWidth")
        .Getter<&LineRenderer::StartColor>("StartColor")
        .Getter<&LineRenderer::EndColor>("EndColor");
    engine.Class<TrailRenderer, Renderer>("TrailRenderer")
        .Method<&TrailRenderer::Clear>("Clear")
        .Method<&TrailRenderer::GetPosition>("GetPosition")
        .Getter<&TrailRenderer::PositionCount>("PositionCount")
        .Field<&TrailRenderer::Time>("Time")
        .Field<&TrailRenderer::MinVertexDistance>("MinVertexDistance")
        .Field<&TrailRenderer::StartWidth>("StartWidth")
        .Field<&TrailRenderer::EndWidth>("EndWidth")
        .Field<&TrailRenderer::StartColor>("StartColor")
        .Field<&TrailRenderer::EndColor>("EndColor")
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

    engine.Library("SortingLayers").Method<&SortingLayers::Find>("Find").Method<&SortingLayers::NameOf>("NameOf");
    engine.Class<SortingGroup, Behaviour>("SortingGroup")
        .Field<&SortingGroup::SortingLayerName>("SortingLayerName")
        .Field<&SortingGroup::SortingOrder>("SortingOrder");

    engine.Class<Renderer, Behaviour>("Renderer")
        .Method<&SetPropertyBlock>("SetPropertyBlock")
        .Method<[](Renderer& renderer, PropertyBlock& block) { block = renderer.Properties; }>("GetPropertyBlock")
        .Getter<&Renderer::GetBounds>("Bounds")
        .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("SharedMaterial")
        .Property<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("Material")
        .Getter<&Renderer::OwnMaterials>("Materials")
        .Field<&Renderer::SharedMaterials>("SharedMaterials")
        .Field<&Renderer::SortingLayerName>("SortingLayerName")
        .Field<&Renderer::SortingOrder>("SortingOrder");

    engine.Class<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field<&SpriteRenderer::Sprite>("Sprite")
        .Field<&SpriteRenderer::Color>("Color")
        .Field<&SpriteRenderer::FlipX>("FlipX")
        .Field<&SpriteRenderer::FlipY>("FlipY");

    BindMeshes(engine);
}

}  // namespace gamehost
