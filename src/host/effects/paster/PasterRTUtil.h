#pragma once

#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "host/effects/paster/AssemblyPaster.h"
#include "lua/Reference.h"

namespace gamehost {

/// What scripts bake pasters with: into a raw image, which then keeps its baked texture, or into a texture of
/// their own. Lists of pasters are script tables of textures. The component on "PasterRTManager", made at first
/// use, gives back the textures of raw images that were destroyed, every 8 s, and all of them when it goes.
/// Failures are logged, never thrown. Main thread only.
class PasterRTUtil final : public Behaviour {
public:
    struct RtData {
        Handle<RawImage> ri;
        Handle<RenderTexture> rt;
    };

    /// Weak: a scene load takes the manager, and the next use makes another.
    static inline Handle<PasterRTUtil> m_Instance;

    /// Makes "PasterRTManager" when there is none.
    static Handle<PasterRTUtil> Instance();

    /// Shows the baked texture in the raw image, and gives back the one it showed before.
    static void BakeToComponent(const Handle<RawImage>& component, const Handle<Texture>& tex, int w, int h,
                                const lua::Table& pasters);
    /// The caller gives the texture back with `ReleaseRT`.
    static Handle<RenderTexture> BakeOnly(const Handle<Texture>& tex, int w, int h, const lua::Table& pasters);
    static void ReleaseRT(const Handle<RenderTexture>& rt);
    static void ReleaseRTByComponent(const Handle<RawImage>& component);
    /// Gives back the textures whose raw image was destroyed.
    static void ReleaseEmptyComponentRT();
    static void ReleaseAllComponentRT();
    static void SetBlendShader(const Handle<Shader>& shader) { AssemblyPaster::SetShader(shader); }
    static void SetBlendMaterial(const Handle<Material>& mat) { AssemblyPaster::SetMaterial(mat); }

    void OnFrame() override;

private:
    /// The textures of a script table, until its first empty place.
    static bool GetPasters(const lua::Table& pasters);
    /// The size check of both bakes.
    static bool Bakeable(const Handle<Texture>& tex, int w, int h);

    void OnCreate() override { m_Instance = this; }
    void OnDestroy() override { ReleaseAllComponentRT(); }

    static inline std::vector<AssemblyPaster::PasterInfo> curPaster;
    /// By the raw image's instance id.
    static inline std::map<int, RtData> curRTs;
    static inline std::vector<int> curEmptyIds;
    static constexpr float m_loopTime = 8;
    static inline float m_curTime = 0;
};

}  // namespace gamehost
