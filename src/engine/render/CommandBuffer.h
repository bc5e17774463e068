#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "base/NestedLists.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace gamehost {

class Camera;
class Painter;

/// Where a camera runs the command buffers attached to it.
enum class CameraEvent {
    AfterSkybox,         ///< Once the opaque things (render queue up to 2500) are drawn; there is no sky.
    BeforeImageEffects,  ///< Once everything is drawn.
};

/// Targets that a command buffer finds only when it runs.
enum class BuiltinTarget {
    CameraTarget,   ///< The picture of the camera that runs the buffer.
    CurrentActive,  ///< What the buffer draws into at that point: the camera's picture until it binds another.
};

/// A texture that a command names: a temporary of the buffer's camera by property id, a render texture, or one
/// of the built-in targets.
struct RenderTarget {
    std::variant<int, Handle<RenderTexture>, BuiltinTarget> of = BuiltinTarget::CurrentActive;
};

/// Commands recorded for a camera, which runs them at the event that it is attached to, every time it draws,
/// until they are cleared. Temporaries are the camera's: a size of -1 is the camera's width or height, and what a
/// buffer releases stays bound and intact until that camera has drawn, when the pool takes it back with any that
/// were not released, and global textures that named one read as unset. Only draws count as draw calls. Main
/// thread only.
class CommandBuffer {
public:
    std::string Name;

    void Clear() { m_commands.clear(); }
    int CommandCount() const { return static_cast<int>(m_commands.size()); }

    /// Bilinear or point, in the pool's formats.
    void GetTemporaryRT(int id, int width, int height, int depthBits = 0, FilterMode filter = FilterMode::Point,
                        TextureFormat format = TextureFormat::Rgba);
    void ReleaseTemporaryRT(int id);
    /// Draws `source` over the whole of `target`, which it leaves bound. Without a material it is a copy; a
    /// `pass` of -1 means all.
    void Blit(RenderTarget source, RenderTarget target, Handle<Material> material = nullptr, int pass = -1);
    /// Binds `target` without loading what it holds: what is drawn next covers it.
    void SetRenderTarget(RenderTarget target);
    void ClearRenderTarget(bool depth, bool color, Color background);
    /// Draws into the bound target, through the camera's view unless the shader places the vertices itself. A
    /// `pass` of -1 means all.
    void DrawMesh(Handle<Mesh> mesh, const Matrix4& matrix, Handle<Material> material, int pass = -1);

    // The values that every shader sees, as `Shader::Globals` holds them, set when the buffer runs: by name, or by
    // the property's id, which records a buffer again without allocating.
    void SetGlobalTexture(std::string_view name, RenderTarget texture);
    void SetGlobalTexture(std::string_view name, Handle<Texture> texture);
    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalVector(std::string_view name, Vector4 value);
    void SetGlobalColor(std::string_view name, Color value);
    void SetGlobalTexture(int id, RenderTarget texture);
    void SetGlobalTexture(int id, Handle<Texture> texture);
    void SetGlobalVector(int id, Vector4 value);
    void SetGlobalColor(int id, Color value) { SetGlobalVector(id, value.Vector()); }

    /// What a buffer needs of the camera that runs it, and what the camera's drawing keeps between its buffers.
    class Run {
    public:
        Run(Camera& camera, Handle<RenderTexture> picture, PixelRect viewport);
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        /// Gives back every temporary.
        ~Run();

        void Execute(const CommandBuffer& buffer);

    private:
        friend class CommandBuffer;

        /// To the pool, and out of the global textures that name it.
        static void GiveBack(RenderTexture& texture);
        RenderTexture& Resolve(const RenderTarget& target);
        RenderTexture* Temporary(int id) const;
        void Bind(RenderTexture& target);
        Painter PainterOfBound(const Matrix4& viewProjection);

        Camera& m_camera;
        Handle<RenderTexture> m_picture;
        PixelRect m_viewport;
        Handle<RenderTexture> m_bound;
        // Lists kept from one drawing to the next, so that running buffers allocates nothing.
        static inline NestedLists<std::pair<int, Handle<RenderTexture>>> s_temporaryLists;
        static inline NestedLists<Handle<RenderTexture>> s_releasedLists;
        NestedLists<std::pair<int, Handle<RenderTexture>>>::Lease m_temporaries = s_temporaryLists.Take();
        NestedLists<Handle<RenderTexture>>::Lease m_released = s_releasedLists.Take();
    };

private:
    struct GetTemporary {
        int id, width, height, depthBits;
        FilterMode filter;
        TextureFormat format;
    };
    struct ReleaseTemporary {
        int id;
    };
    struct BlitTo {
        RenderTarget source, target;
        Handle<Material> material;
        int pass;
    };
    struct Bind {
        RenderTarget target;
    };
    struct ClearTarget {
        bool depth, color;
        Color background;
    };
    struct Draw {
        Handle<Mesh> mesh;
        Matrix4 matrix;
        Handle<Material> material;
        int pass;
    };
    struct SetGlobal {
        int id;
        std::variant<Vector4, RenderTarget, Handle<Texture>> value;
    };
    using Command = std::variant<GetTemporary, ReleaseTemporary, BlitTo, Bind, ClearTarget, Draw, SetGlobal>;

    static void Perform(Run& run, const Command& command);

    std::vector<Command> m_commands;
};

}  // namespace gamehost
