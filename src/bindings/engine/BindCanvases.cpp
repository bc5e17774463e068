#include "base/Error.h"
#include "bindings/Bindings.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/GraphicModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"

namespace gamehost {
namespace {

std::vector<Vector3> WorldCorners(const RectTransform& rectangle) {
    const auto corners = rectangle.WorldCorners();
    return {corners.begin(), corners.end()};
}

Vertex& VertexAt(Geometry& mesh, int index) {
    auto& vertices = mesh.EditVertices();
    if (index < 0 || index >= std::ssize(vertices)) throw Error("no vertex {0} among {1}", index, vertices.size());
    return vertices[index];
}

void AddTriangle(Geometry& mesh, int a, int b, int c) {
    if (a < 0 || b < 0 || c < 0) throw Error("a triangle of vertices {0}, {1} and {2}", a, b, c);
    for (const int index : {a, b, c}) mesh.EditIndices().push_back(static_cast<std::uint32_t>(index));
}

/// What mesh modifiers work on, for scripts that hand them a mesh of their own.
void BindMeshBuilder(const Module& ui) {
    ui.Struct<Vertex>("MeshVertex")
        .Constructor<>()
        .Field<&Vertex::position>("position")
        .Property<[](const Vertex& vertex) { return vertex.color.ToColor(); },
                  [](Vertex& vertex, Color color) { vertex.color = Color32::From(color); }>("color")
        .Field<&Vertex::uv>("uv0")
        .Field<&Vertex::uv1>("uv1");
    ui.Class<Geometry>("MeshBuilder")
        .Constructor<>()
        .Getter<[](const Geometry& mesh) { return static_cast<int>(mesh.Vertices().size()); }>("VertexCount")
        .Getter<&Geometry::IndexCount>("IndexCount")
        .Method<[](Geometry& mesh, int index) { return VertexAt(mesh, index); }>("GetVertex")
        .Method<[](Geometry& mesh, int index, const Vertex& vertex) { VertexAt(mesh, index) = vertex; }>(
            "SetVertex")
        .Method<[](Geometry& mesh, const Vertex& vertex) { mesh.EditVertices().push_back(vertex); }>("AddVertex")
        .Method<&AddTriangle>("AddTriangle")
        .Method<&Geometry::Clear>("Clear");
}

void BindRectTransform(const Module& engine) {
    using R = RectTransform;
    engine.Enum<Alignment>("Alignment");
    engine.Class<R, Transform>("RectTransform")
        .Method<&R::AnchorTo>("AnchorTo")
        .Method<[](R& self) { self.Stretch(); }>("Stretch")
        .Method<[](R& self, float l, float b, float r, float t) { self.Stretch({l, b, r, t}); }>("Stretch")
        .Method<&WorldCorners>("GetWorldCorners")
        .Method<&R::ScreenToLocal>("ScreenToLocal", Defaults(nullptr))
        .Method<[](R& self, Vector2 pixel, Camera* camera) { return self.ContainsScreenPoint(pixel, camera); }>(
            "ContainsScreenPoint", Defaults(nullptr))
        .Getter<&R::GetRect>("Rect")
        .Property<&R::AnchorMin, &R::SetAnchorMin>("AnchorMin")
        .Property<&R::AnchorMax, &R::SetAnchorMax>("AnchorMax")
        .Property<&R::Pivot, &R::SetPivot>("Pivot")
        .Property<&R::AnchoredPosition, &R::SetAnchoredPosition>("AnchoredPosition")
        .Property<&R::SizeDelta, &R::SetSizeDelta>("SizeDelta")
        .Property<&R::OffsetMin, &R::SetOffsetMin>("OffsetMin")
        .Property<&R::OffsetMax, &R::SetOffsetMax>("OffsetMax")
        .Property<[](R& self) { return self.GetRect().width; },
                  [](R& self, float size) { self.SetSize(kAxisX, size); }>("Width")
        .Property<[](R& self) { return self.GetRect().height; },
                  [](R& self, float size) { self.SetSize(kAxisY, size); }>("Height");

    engine.Class<UIComponent, Behaviour>("UI.UIComponent")
        .Getter<&UIComponent::GetRectTransform>("RectTransform")
        .Getter<&UIComponent::GetCanvas>("Canvas");
}

void BindCanvas(const Module& engine) {
    engine.Enum<RenderMode>("RenderMode");
    engine.Class<Canvas, UIComponent>("Canvas")
        .Method<&Canvases::Update>("ForceUpdate")
        .Event<&Canvases::WillRender>("WillRender")
        .Getter<&Canvas::IsRoot>("IsRoot")
        .Getter<&Canvas::Root>("RootCanvas")
        .Getter<&Canvas::ScaleFactor>("ScaleFactor")
        .Getter<&Canvas::EventCamera>("EventCamera")
        .Property<&Canvas::Mode, &Canvas::SetMode>("RenderMode")
        .Property<&Canvas::WorldCamera, &Canvas::SetWorldCamera>("WorldCamera")
        .Property<&Canvas::OverridesSorting, &Canvas::SetOverrideSorting>("OverrideSorting")
        .Field<&Canvas::PlaneDistance>("PlaneDistance")
        .Field<&Canvas::SortingLayerName>("SortingLayerName")
        .Field<&Canvas::SortingOrder>("SortingOrder")
        .Field<&Canvas::AdditionalShaderChannels>("AdditionalShaderChannels");

    engine.Class<CanvasGroup, UIComponent>("CanvasGroup")
        .Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("Alpha")
        .Property<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("Interactable")
        .Property<&CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts>("BlocksRaycasts")
        .Property<&CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoreParentGroups>("IgnoreParentGroups");

    engine.Enum<ScaleMode>("UI.ScaleMode");
    engine.Class<CanvasScaler, UIComponent>("UI.CanvasScaler")
        .Property<&CanvasScaler::Mode, &CanvasScaler::SetMode>("Mode")
        .Property<&CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution>("ReferenceResolution")
        .Property<&CanvasScaler::MatchHeight, &CanvasScaler::SetMatchHeight>("MatchHeight")
        .Property<&CanvasScaler::ConstantFactor, &CanvasScaler::SetConstantFactor>("ConstantFactor");
}

void BindGraphics(const Module& ui) {
    ui.Class<Graphic, UIComponent>("Graphic")
        .Method<&Graphic::FadeTint>("FadeTint")
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
        .Method<&Graphic::SetMaterialDirty>("SetMaterialDirty")
        .Method<&Graphic::SetLayoutDirty>("SetLayoutDirty")
        .Getter<&Graphic::Tint>("Tint")
        .Getter<&Graphic::MainTexture>("MainTexture")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("Color")
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("Material")
        .Property<&Graphic::IsMaskable, &Graphic::SetMaskable>("Maskable")
        .Field<&Graphic::RaycastTarget>("RaycastTarget");
    ui.Class<GraphicModifier, UIComponent>("GraphicModifier").Getter<&GraphicModifier::GetGraphic>("Graphic");
    BindMeshBuilder(ui);

    ui.Enum<ImageType>("ImageType");
    ui.Enum<FillMethod>("FillMethod");
    ui.Enum<FillOrigin>("FillOrigin");
    ui.Class<Image, Graphic>("Image")
        .Method<&Image::SetNativeSize>("SetNativeSize")
        .Property<&Image::GetSprite, &Image::SetSprite>("Sprite")
        .Property<&Image::OverrideSprite, &Image::SetOverrideSprite>("OverrideSprite")
        .Property<&Image::Type, &Image::SetType>("Type")
        .Property<&Image::PreservesAspect, &Image::SetPreserveAspect>("PreserveAspect")
        .Property<&Image::FillsCenter, &Image::SetFillCenter>("FillCenter")
        .Property<&Image::FillAmount, &Image::SetFillAmount>("FillAmount")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("FillMethod")
        .Property<&Image::GetFillOrigin, &Image::SetFillOrigin>("FillOrigin")
        .Property<&Image::FillsClockwise, &Image::SetFillClockwise>("FillClockwise");

    ui.Class<RawImage, Graphic>("RawImage")
        .Method<&RawImage::SetNativeSize>("SetNativeSize")
        .Property<&RawImage::MainTexture, &RawImage::SetTexture>("Texture")
        .Property<&RawImage::UvRect, &RawImage::SetUvRect>("UvRect");

    ui.Class<Clipper, UIComponent>("Clipper").Field<&Clipper::Padding>("Padding").Field<&Clipper::Softness>(
        "Softness");
    ui.Class<RectMask, Clipper>("RectMask");
}

}  // namespace

void BindCanvases(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindRectTransform(engine);
    BindCanvas(engine);
    BindGraphics(engine.Open("UI"));
}

}  // namespace gamehost
