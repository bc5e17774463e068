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
        // A white vertex at the origin, with texture coordinates of zero.
        .Constructor<>()
        // Where it lies, in the graphic's local space.
        .Field<&Vertex::position>("position")
        // Its colour, kept in 8 bits a channel, each within 0 and 1.
        .Property<[](const Vertex& vertex) { return vertex.color.ToColor(); },
                  [](Vertex& vertex, Color color) { vertex.color = Color32::From(color); }>("color")
        // Its first texture coordinates.
        .Field<&Vertex::uv>("uv0")
        // Its second texture coordinates, four numbers for whatever an effect and its shader agree on.
        .Field<&Vertex::uv1>("uv1");
    ui.Class<Geometry>("MeshBuilder")
        // An empty mesh.
        .Constructor<>()
        // How many vertices it has.
        .Getter<[](const Geometry& mesh) { return static_cast<int>(mesh.Vertices().size()); }>("VertexCount")
        // How many vertex numbers its triangles have, three a triangle.
        .Getter<&Geometry::IndexCount>("IndexCount")
        // (index) A copy of the vertex at that index from 0; an index outside the vertices is an error.
        .Method<[](Geometry& mesh, int index) { return VertexAt(mesh, index); }>("GetVertex")
        // (index, vertex) Replaces the vertex at that index from 0; an index outside the vertices is an error.
        .Method<[](Geometry& mesh, int index, const Vertex& vertex) { VertexAt(mesh, index) = vertex; }>(
            "SetVertex")
        // (vertex) Adds a vertex at the end.
        .Method<[](Geometry& mesh, const Vertex& vertex) { mesh.EditVertices().push_back(vertex); }>("AddVertex")
        // (a, b, c) Adds a triangle of the vertices at those indices, clockwise when seen from the front; a
        // negative index is an error.
        .Method<&AddTriangle>("AddTriangle")
        // Takes out every vertex and triangle.
        .Method<&Geometry::Clear>("Clear");
}

void BindRectTransform(const Module& engine) {
    using R = RectTransform;
    engine.Enum<Alignment>("Alignment");
    engine
        .Class<R, Transform>("RectTransform")
        // (place) Puts both anchors and the pivot on that place of the parent's rectangle, with no offset.
        .Method<&R::AnchorTo>("AnchorTo")
        // Fills the parent's rectangle.
        .Method<[](R& self) { self.Stretch(); }>("Stretch")
        // (left, bottom, right, top) Fills the parent's rectangle less those margins, in units.
        .Method<[](R& self, float l, float b, float r, float t) { self.Stretch({l, b, r, t}); }>("Stretch")
        // The rectangle's corners in the world: bottom left, top left, top right, bottom right.
        .Method<&WorldCorners>("GetWorldCorners")
        // (pixel, camera) Where the ray through a screen pixel meets the rectangle's plane, in local space; nil
        // when it does not. The camera is nil for an overlay canvas.
        .Method<&R::ScreenToLocal>("ScreenToLocal", Defaults(nullptr))
        // (pixel, camera) Whether the ray through a screen pixel meets the rectangle; the camera is nil for an
        // overlay canvas.
        .Method<[](R& self, Vector2 pixel, Camera* camera) { return self.ContainsScreenPoint(pixel, camera); }>(
            "ContainsScreenPoint", Defaults(nullptr))
        // The rectangle in local space, with the pivot at the origin.
        .Getter<&R::GetRect>("Rect")
        // The lower left anchor, as fractions of the parent's rectangle; (0.5, 0.5) by default.
        .Property<&R::AnchorMin, &R::SetAnchorMin>("AnchorMin")
        // The upper right anchor, as fractions of the parent's rectangle; (0.5, 0.5) by default.
        .Property<&R::AnchorMax, &R::SetAnchorMax>("AnchorMax")
        // The local origin, as fractions of its own rectangle; (0.5, 0.5) by default.
        .Property<&R::Pivot, &R::SetPivot>("Pivot")
        // How far the pivot lies from the same fraction between the anchors, in units.
        .Property<&R::AnchoredPosition, &R::SetAnchoredPosition>("AnchoredPosition")
        // What the size adds to the room between the anchors, in units; (100, 100) by default.
        .Property<&R::SizeDelta, &R::SetSizeDelta>("SizeDelta")
        // The lower left corner from the lower anchor, in units; writing it keeps the upper right corner.
        .Property<&R::OffsetMin, &R::SetOffsetMin>("OffsetMin")
        // The upper right corner from the upper anchor, in units; writing it keeps the lower left corner.
        .Property<&R::OffsetMax, &R::SetOffsetMax>("OffsetMax")
        // The rectangle's width in units; writing it keeps the anchors and changes `SizeDelta`.
        .Property<[](R& self) { return self.GetRect().width; },
                  [](R& self, float size) { self.SetSize(kAxisX, size); }>("Width")
        // The rectangle's height in units; writing it keeps the anchors and changes `SizeDelta`.
        .Property<[](R& self) { return self.GetRect().height; },
                  [](R& self, float size) { self.SetSize(kAxisY, size); }>("Height");

    engine
        .Class<UIComponent, Behaviour>("UI.UIComponent")
        // The rectangle of its object, which took the place of the plain transform when the component was added.
        .Getter<&UIComponent::GetRectTransform>("RectTransform")
        // The nearest canvas on its object or above it; nil without one.
        .Getter<&UIComponent::GetCanvas>("Canvas");
}

void BindCanvas(const Module& engine) {
    engine.Enum<RenderMode>("RenderMode");
    engine
        .Class<Canvas, UIComponent>("Canvas")
        // Fits the root canvases, arranges what is stale and clips now, as happens every frame and before each
        // drawing.
        .Method<&Canvases::Update>("ForceUpdate")
        // Once a frame, before the layouts are brought up to date.
        .Event<&Canvases::WillRender>("WillRender")
        // Whether no canvas lies above it, so that its mode holds for those nested in it.
        .Getter<&Canvas::IsRoot>("IsRoot")
        // The canvas at the top of those it is nested in; itself for a root.
        .Getter<&Canvas::Root>("RootCanvas")
        // The root's screen pixels a unit; 1 in the world.
        .Getter<&Canvas::ScaleFactor>("ScaleFactor")
        // The camera that pointers look through: the root's camera, or else the main one; nil for an overlay.
        .Getter<&Canvas::EventCamera>("EventCamera")
        // Over all cameras (`Overlay`, the default), filling a camera's view, or in the world; a nested canvas
        // follows its root.
        .Property<&Canvas::Mode, &Canvas::SetMode>("RenderMode")
        // The camera whose view a camera canvas fills, and that pointers look through on a world canvas, where nil
        // is the main one; a camera canvas without one is an overlay.
        .Property<&Canvas::WorldCamera, &Canvas::SetWorldCamera>("WorldCamera")
        // Whether a nested canvas sorts by its own layer and order, free of the masks above it; it then needs a
        // ray caster of its own to be hit.
        .Property<&Canvas::OverridesSorting, &Canvas::SetOverrideSorting>("OverrideSorting")
        // How far ahead of its camera a camera canvas lies, in units; 100 by default.
        .Field<&Canvas::PlaneDistance>("PlaneDistance")
        // The sorting layer of a root, or of a canvas that overrides sorting; "Default" by default.
        .Field<&Canvas::SortingLayerName>("SortingLayerName")
        // Its order within the layer, the lowest behind.
        .Field<&Canvas::SortingOrder>("SortingOrder")
        // The bits of the vertex channels that its effects asked for: 1, 2 and 4 for texture coordinates 1 to 3, 8
        // normals, 16 tangents. Only a record: every vertex brings all its channels.
        .Field<&Canvas::AdditionalShaderChannels>("AdditionalShaderChannels");

    engine
        .Class<CanvasGroup, UIComponent>("CanvasGroup")
        // The opacity, from 0 to 1, by which it fades everything at and below its object, times that of the groups
        // above it.
        .Property<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("Alpha")
        // Whether the widgets at and below its object may take input; false disables them.
        .Property<&CanvasGroup::Interactable, &CanvasGroup::SetInteractable>("Interactable")
        // Whether the graphics at and below its object can be hit; false lets pointers through them.
        .Property<&CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts>("BlocksRaycasts")
        // Whether the groups above it have no effect at and below its object.
        .Property<&CanvasGroup::IgnoresParentGroups, &CanvasGroup::SetIgnoreParentGroups>("IgnoreParentGroups");

    engine.Enum<ScaleMode>("UI.ScaleMode");
    engine
        .Class<CanvasScaler, UIComponent>("UI.CanvasScaler")
        // How the units of the root canvas follow the screen: matching the reference width or height (`Match`, the
        // default), nowhere smaller or nowhere larger than the reference, or a constant factor.
        .Property<&CanvasScaler::Mode, &CanvasScaler::SetMode>("Mode")
        // The size in units that the canvas is made for; 720 by 1280 by default.
        .Property<&CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution>("ReferenceResolution")
        // With `Match`, from 0, where the canvas has the reference width, to 1, where it has the reference height.
        .Property<&CanvasScaler::MatchHeight, &CanvasScaler::SetMatchHeight>("MatchHeight")
        // With `Constant`, the screen pixels that a unit covers; 1 by default.
        .Property<&CanvasScaler::ConstantFactor, &CanvasScaler::SetConstantFactor>("ConstantFactor");
}

void BindGraphics(const Module& ui) {
    ui.Class<Graphic, UIComponent>("Graphic")
        // (tint, seconds) Fades the tint that multiplies the finished mesh to that colour over so many seconds,
        // whatever the time scale; at once for 0.
        .Method<&Graphic::FadeTint>("FadeTint")
        // Has the mesh made again for the next picture, for a change that the graphic cannot see.
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
        // Has the material, as its modifiers leave it, worked out again for the next picture.
        .Method<&Graphic::SetMaterialDirty>("SetMaterialDirty")
        // Has the layouts around it arranged again, for a change in what it asks of them.
        .Method<&Graphic::SetLayoutDirty>("SetLayoutDirty")
        // The colour that multiplies the finished mesh, by which a widget shows its state; white by default.
        .Getter<&Graphic::Tint>("Tint")
        // The texture that it draws, such as its sprite's; nil for its material's own.
        .Getter<&Graphic::MainTexture>("MainTexture")
        // The colour that goes into its vertices; white by default.
        .Property<&Graphic::GetColor, &Graphic::SetColor>("Color")
        // The material that it draws with; nil goes back to the default, the shared one of "UI/Default" or a
        // rich-text label's font material.
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("Material")
        // Whether the masks above it clip it; true by default.
        .Property<&Graphic::IsMaskable, &Graphic::SetMaskable>("Maskable")
        // Whether pointers can hit it; true by default.
        .Field<&Graphic::RaycastTarget>("RaycastTarget");
    ui.Class<GraphicModifier, UIComponent>("GraphicModifier")
        // The graphic on its object, whose mesh or material it changes; nil for none.
        .Getter<&GraphicModifier::GetGraphic>("Graphic");
    BindMeshBuilder(ui);

    ui.Enum<ImageType>("ImageType");
    ui.Enum<FillMethod>("FillMethod");
    ui.Enum<FillOrigin>("FillOrigin");
    ui.Class<Image, Graphic>("Image")
        // Gives the rectangle the size of the sprite shown, and joins its anchors so that the size no longer
        // follows the parent; nothing happens without a sprite.
        .Method<&Image::SetNativeSize>("SetNativeSize")
        // The sprite that it shows; nil shows a plain rectangle of its colour.
        .Property<&Image::GetSprite, &Image::SetSprite>("Sprite")
        // Shown in place of the sprite while it is set, as a widget does for its states; nil for none.
        .Property<&Image::OverrideSprite, &Image::SetOverrideSprite>("OverrideSprite")
        // How the sprite fills the rectangle: stretched (`Simple`, the default), sliced, tiled or filled.
        .Property<&Image::Type, &Image::SetType>("Type")
        // Whether a simple or filled image keeps the sprite's proportions within the rectangle.
        .Property<&Image::PreservesAspect, &Image::SetPreserveAspect>("PreserveAspect")
        // Whether a sliced or tiled image draws the middle within the sprite's border; true by default.
        .Property<&Image::FillsCenter, &Image::SetFillCenter>("FillCenter")
        // How much of a filled image shows, from 0 to 1; writing it keeps it within them. 1 by default.
        .Property<&Image::FillAmount, &Image::SetFillAmount>("FillAmount")
        // Whether a filled image fills along a straight line (the default) or round its centre.
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("FillMethod")
        // The edge at which a fill begins; `Left` by default.
        .Property<&Image::GetFillOrigin, &Image::SetFillOrigin>("FillOrigin")
        // Whether a fill round the centre goes clockwise; true by default.
        .Property<&Image::FillsClockwise, &Image::SetFillClockwise>("FillClockwise");

    ui.Class<RawImage, Graphic>("RawImage")
        // Gives the rectangle the size in pixels of the part of the texture that shows, and joins its anchors;
        // nothing happens without a texture.
        .Method<&RawImage::SetNativeSize>("SetNativeSize")
        // The texture that it shows, such as a camera's target; nil shows a plain rectangle.
        .Property<&RawImage::MainTexture, &RawImage::SetTexture>("Texture")
        // The part of the texture that shows, in texture coordinates; all of it by default.
        .Property<&RawImage::UvRect, &RawImage::SetUvRect>("UvRect");

    ui.Class<Clipper, UIComponent>("Clipper")
        // How far in from the rectangle's edges, left, bottom, right and top, it clips and lets pointers hit, in
        // units.
        .Field<&Clipper::Padding>("Padding")
        // How far in from the clipping edges the graphics fade out, across and up, in units of the root canvas.
        .Field<&Clipper::Softness>("Softness");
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
