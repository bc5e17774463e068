#pragma once

#include "base/Callback.h"
#include "engine/render/Geometry.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Clippable.h"
#include "engine/ui/UIComponent.h"

namespace gamehost {

class Material;
class Texture;

/// Something that a canvas draws and that pointers can hit; one to an object. A derived class supplies the mesh,
/// which is made only when it is stale and a picture is wanted, so headless perhaps never.
class Graphic : public UIComponent, public Clippable {
public:
    /// Goes into the vertices.
    Color GetColor() const { return m_color; }
    void SetColor(Color color);
    /// The shared material of "UI/Default" unless one is set.
    Handle<Material> GetMaterial() const;
    void SetMaterial(const Handle<Material>& material);
    /// None while it draws with its default one.
    const Handle<Material>& AssignedMaterial() const { return m_material; }
    bool IsMaskable() const { return m_maskable; }
    void SetMaskable(bool maskable) { SetField(m_maskable, maskable); }
    bool RaycastTarget = true;

    /// Multiplies the finished mesh: how a widget shows its state without touching the colour.
    Color Tint() const { return m_tint; }
    /// Takes that many seconds, whatever the time scale.
    void FadeTint(Color tint, float seconds);
    void SetClipRect(const Rect& rect, bool valid) override;
    void SetClipSoftness(Vector2 softness) override;
    void Cull(const Rect& rect, bool valid) override;
    bool HasMoved() const override { return m_moved; }
    void ReleaseClip() override;
    /// A culled graphic is neither drawn nor hit.
    bool IsCulled() const { return m_culled; }
    /// The box around its rectangle in the local space of its root canvas; its own rectangle without a canvas.
    Rect RootCanvasRect() const;

    /// Empty for the material's own.
    virtual Handle<Texture> MainTexture() const { return {}; }
    /// In local space, up to date and as the mesh modifiers left it.
    const Geometry& CurrentMesh();

    /// The mesh or the main texture is stale. May be called while meshes are being made.
    void SetVerticesDirty();
    void SetMaterialDirty();
    /// What it asks of a layout has changed.
    void SetLayoutDirty();
    /// Raised by `SetVerticesDirty` and `SetLayoutDirty` while the graphic is running.
    Action<> VerticesDirtied;
    Action<> LayoutDirtied;

    void Describe(Fields& fields) override;
    /// Marks everything stale.
    void OnFieldsChanged() override;

protected:
    Graphic() = default;

    /// Fills the empty mesh, in local space. Also called when the canvas's scale factor has changed.
    virtual void PopulateMesh(Geometry& mesh) = 0;
    /// Within `PopulateMesh`: the scale factor of the canvas, 1 without one.
    float MeshScaleFactor() const { return m_builtScaleFactor; }
    /// What it is drawn with while no material is set.
    virtual Handle<Material> DefaultMaterial() const;
    /// For a mesh that is made for the pixel grid: its origin is drawn on the nearest pixel.
    virtual bool SnapsToPixels() const { return false; }
    /// Has the mesh made again for the next picture without raising `VerticesDirtied`: for a graphic that moves
    /// its own geometry, which is no change that others need to hear of.
    void RefreshGeometry();

    void OnEnable() override;
    void OnDisable() override;
    void OnResized() override;
    void OnMoved() override;
    void OnAncestryChanged() override;

private:
    friend class CanvasContent;

    void Rebuild(float scaleFactor);
    std::optional<ClipArea> OwnClip() const;
    Handle<Material> DrawnMaterial() const;
    void MarkBatchesStale() const;
    void SetTint(Color tint);
    Routine Fade(float seconds);

    Color m_color;
    Handle<Material> m_material;
    bool m_maskable = true;

    Color m_tint;
    Color m_tintGoal;
    RoutineHandle m_fade;
    /// From a clipper of its own choosing.
    std::optional<Rect> m_clipRect;
    Vector2 m_clipSoftness{};
    bool m_culled = false;
    bool m_moved = true;
    /// The sorting canvas that last listed it.
    Handle<Canvas> m_listedBy;

    Geometry m_mesh;
    Handle<Material> m_modifiedMaterial;
    float m_builtScaleFactor = 0;
    bool m_meshStale = true;
    bool m_materialStale = true;
};

}  // namespace gamehost
