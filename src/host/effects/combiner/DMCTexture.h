#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace gamehost {

/// The atlas of one combiner batch, and what every batch shares to fill its cells: the hidden grab camera that
/// photographs a source object, its targets by width, and the copy of a photograph into a cell. Textures made
/// here are square 8-bit RGBA without depth.
class DMCTexture {
public:
    static inline Handle<Shader> BlitShader;
    static inline Handle<Material> BlitMat;

    /// Picture and atlas sizes in pixels.
    int spriteSize = 0;
    int atlasSize = 0;

    /// Throws for powers that the combiner refuses.
    DMCTexture(int spriteSizePowerOf2, int atlasSizePowerOf2);

    /// Why the combiner refuses a picture power and an atlas power, or nothing when it takes them.
    static std::optional<std::string> RefusedPowers(int spriteSizePowerOf2, int atlasSizePowerOf2);

    /// The grab target parked for that width, else a new one, which is not parked.
    static Handle<RenderTexture> GetRT(int size);
    /// A spare atlas of that width, else a new one.
    static Handle<RenderTexture> GetTexture(int size);
    /// Made at first use under the manager's object: orthographic, disabled, clearing to transparent grey, with a
    /// world canvas so that UI placed under it is photographed too.
    static Handle<Camera> GrabCamera();
    static const std::map<int, Handle<RenderTexture>>& RTPools() { return rtPools; }
    static const std::map<int, std::vector<Handle<RenderTexture>>>& TexPools() { return texPools; }

    /// Photographs `obj`, which becomes a child of the grab camera and stays behind it, into cell `pos` with an
    /// orthographic size of `size`.
    void AddSpriteByObj(SceneObject& obj, int pos, float size);
    /// Copies the source into the square of the target from (x, y) with side `texSize`, in texture coordinates;
    /// the rest of the target stays. Without the copy shader it logs an error and copies nothing.
    static void CopyTexture(Texture& source, RenderTexture& target, float x, float y, float texSize);
    /// Accepted and ignored.
    void AddSpriteByTexture(const Handle<gamehost::Texture>& texture, int pos);

    const Handle<RenderTexture>& Texture() const { return m_Texture; }

private:
    static inline std::map<int, Handle<RenderTexture>> rtPools;
    /// Spare atlases by width, oldest first. Nothing here puts one back.
    static inline std::map<int, std::vector<Handle<RenderTexture>>> texPools;
    /// Weak: made again once a scene load has taken it.
    static inline Handle<Camera> grabCam;

    Handle<RenderTexture> m_Texture;
};

}  // namespace gamehost
