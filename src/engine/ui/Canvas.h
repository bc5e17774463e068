#pragma once

#include "engine/ui/CanvasContent.h"
#include "engine/ui/UIComponent.h"

namespace gamehost {

class Camera;

enum class RenderMode {
    Overlay,  ///< Over all cameras; the world is the screen, in pixels.
    Camera,   ///< Fills the view of `WorldCamera`, at `PlaneDistance`. Without a camera, as `Overlay`.
    World,    ///< Wherever its transform puts it.
};

/// Vertex channels beyond the position, the colour and the first texture coordinates, as bits of a set.
enum ShaderChannel : int {
    kShaderChannelTexCoord1 = 1,
    kShaderChannelTexCoord2 = 2,
    kShaderChannelTexCoord3 = 4,
    kShaderChannelNormal = 8,
    kShaderChannelTangent = 16,
};

/// Draws the graphics at and below its object, in the order of the hierarchy; disabled, it hides them. A canvas
/// with none above it is a root: its mode holds for those nested in it, and outside `World` it sets its own
/// rectangle.
class Canvas final : public UIComponent {
public:
    RenderMode Mode() const { return m_mode; }
    void SetMode(RenderMode mode) { SetField(m_mode, mode); }
    /// For a world canvas, the camera that pointers look through; by default the main one.
    const Handle<Camera>& WorldCamera() const { return m_camera; }
    void SetWorldCamera(const Handle<Camera>& camera) { SetField(m_camera, camera); }
    float PlaneDistance = 100;

    /// Makes a nested canvas sort by its own layer and order, and frees it from the masks above it.
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { SetField(m_overrideSorting, on); }
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;
    /// The `ShaderChannel`s that its graphics' shaders want. Every vertex brings all of its channels to every
    /// shader, so this is only a record of what effects asked for.
    int AdditionalShaderChannels = 0;

    bool IsRoot() const { return Above() == nullptr; }
    Canvas& Root() const;
    /// The canvas whose place in the drawing order this one has: itself, or one above it.
    Canvas& Sorter() const;
    bool IsOverlay() const;
    /// Null for an overlay.
    Handle<Camera> EventCamera() const;
    /// The root's screen pixels per unit; 1 in the world.
    float ScaleFactor() const { return Root().m_scaleFactor; }

    /// Of a root: sets the rectangle from the screen, the camera and the scaler.
    void Fit();
    /// Filled only for a sorter.
    CanvasContent& Content() { return m_content; }

    /// Which graphics show at or below the object, or under which masks and groups, has changed.
    static void MarkHierarchyChanged(const SceneObject& object);
    /// Rises whenever canvases come, go or change, or `MarkHierarchyChanged` is called.
    static int HierarchyVersion() { return s_hierarchyVersion; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnFieldsChanged(); }
    void OnAncestryChanged() override;

    Canvas* Above() const;

    friend class Canvases;
    static inline int s_hierarchyVersion = 0;

    RenderMode m_mode = RenderMode::Overlay;
    Handle<Camera> m_camera;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1;
    CanvasContent m_content{*this};
};

}  // namespace gamehost
