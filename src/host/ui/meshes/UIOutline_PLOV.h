#pragma once

#include "engine/ui/GraphicModifier.h"

namespace gamehost {

class Shader;

/// Outlines the content of a graphic in the shader "UI/PLOV_Outline". Each triangle of the mesh grows outwards by
/// the width, its texture coordinates widen to match, and its texture box from before the growth goes into the
/// second (minimum) and third (maximum) texture coordinates. Outlines with the shader's default values share one
/// material; the first value that departs gives the graphic a material of its own, destroyed with the component.
/// The mesh is rewritten also while it is disabled, with a width of 0.
class UIOutline_PLOV final : public GraphicModifier {
public:
    /// Plain writes reach the material within a frame.
    Color OutlineColor;
    /// In the graphic's local units.
    int OutlineWidth = 1;
    float GaussianWidth = 0;
    float GaussianPower = 1;
    /// Set for this one, it is drawn with in place of the shared one.
    Handle<Material> Mat;
    /// The outline shader of all instances; the default one unless set.
    static inline Handle<Shader> SharedShader;

    /// Sets a "#RRGGBB" text, with or without its "#"; the material follows within a frame. Another text is
    /// ignored.
    void SetColor(std::string_view colorHex);
    void SetColor(float r, float g, float b, float a);
    /// Clamped to 0 to 12.
    void SetWidth(int width);
    /// Clamped to 0 to 2.5.
    void SetGaussianWidth(float width);
    /// Clamped to 0 to 10.
    void SetGaussianPower(float power);
    /// Hands the fields to the material and has the graphic made again.
    void Refresh();

    /// The graphic's; none without a graphic.
    Handle<Material> GetMaterial() const;
    /// Ignores the shared material.
    void SetMaterial(const Handle<Material>& material);
    /// Gives the graphic `Mat`, or a material of `SharedShader` when it is not the default, or the shared one.
    void ValidateMaterial();

    /// Also once disabled, with no width; never before it was first enabled, whose width would still grow the
    /// mesh.
    bool Applies() const override { return IsActiveAndEnabled() || m_lastWidth != -1; }
    void ModifyMesh(Geometry& mesh) override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void FindDefaultShader();

    // Write a value to the graphic's material. The shared material is copied first, unless it holds the value.
    void SetMaterialColor(std::string_view name, Color value);
    void SetMaterialInt(std::string_view name, int value);
    void SetMaterialFloat(std::string_view name, float value);
    void SetMaterialVector(std::string_view name, Vector4 value);
    template <class Holds, class Write>
    void WriteToMaterial(Holds holds, Write write);
    /// Gives the graphic a material that it owns from now on.
    void Own(Handle<Material> material);

    void RefreshRatio();
    /// Writes the texture's size to the graphic's material when it or the material changed.
    void HandOverRatio();
    void Grow(std::span<Vertex> triangle) const;

    static inline Handle<Shader> s_defaultShader;
    static inline Handle<Material> s_defaultMaterial;
    static inline std::vector<Vertex> s_triangles;

    Handle<Material> m_ownMaterial;
    /// The material that the ratio was last handed to.
    Handle<Material> m_ratioMaterial;
    Vector4 m_uvRatio{64, 64, 1, 1};
    bool m_ratioDirty = false;
    int m_lastWidth = -1;
};

}  // namespace gamehost
