/*
 * Connects file endings to the functions that make render assets from such files. The work has two
 * steps: a reader or parser sees only the bytes and may fail with a reason, and a maker then
 * builds the asset with what its source adds, such as options or a path. A picture gives a texture
 * and, from that texture, a sprite. Sprites, materials and meshes with files of their own are
 * registered as records.
 */
#include "engine/render/RenderAssets.h"

#include "base/Utf.h"
#include "engine/assets/AssetKind.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

/// A picture's side file, which speaks of both its texture and its sprite.
struct PictureOptions {
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100;
    Vector4 border{};

    // The member initialisers have run by now, so what is loaded replaces the defaults and not the
    // other way round.
    explicit PictureOptions(const AssetSource& source) { Fields::Of(*this).Load(source.Options()); }

    void Describe(Fields& fields) {
        fields("Filter", filter);
        fields("Wrap", wrap);
        fields("Pivot", pivot);
        fields("PixelsPerUnit", pixelsPerUnit);
        fields("Border", border);
    }
};

/// A picture file whose header has been read, and whose pixels wait until something shows them.
struct PictureFile {
    Bytes file;
    ImageCodec::Size size;
};

// Only the size is read here, so a file without a readable header fails with the codec's reason
// before a texture is made of it.
Result<PictureFile> ReadPicture(Bytes file) {
    const auto size = ImageCodec::ReadSize(file);
    if (!size) return Failure{size.Reason()};
    return PictureFile{std::move(file), *size};
}

Handle<Texture> MakeTexture(PictureFile picture, const AssetSource& source) {
    const PictureOptions options(source);
    const auto texture = Asset::New<Texture>(std::move(picture.file), picture.size);
    texture->Filter = options.filter;
    texture->Wrap = options.wrap;
    return texture;
}

// Reads the options again for itself and takes the pivot, scale and border; the filter and wrap
// modes were for the texture.
Handle<Sprite> MakeSprite(Texture& texture, const AssetSource& source) {
    const PictureOptions options(source);
    return Asset::New<Sprite>(texture, Rect{}, options.pivot, options.pixelsPerUnit, options.border);
}

Result<ShaderSource> ParseShader(const Bytes& file) {
    // A byte order mark would otherwise stand before the first word that the parser sees.
    return ShaderSource::Parse(SkipByteOrderMark(AsText(file)));
}

Handle<Shader> MakeShader(ShaderSource code, const AssetSource& source) {
    // A name given in the source wins, and the path supplies one only when it is missing.
    if (code.name.empty()) code.name = Shader::NameForPath(source.Path());
    return Asset::New<Shader>(std::move(code));
}

}  // namespace

void RegisterRenderAssets() {
    // The sprite is a second product of the same file, and its maker is handed the texture rather
    // than the bytes.
    AssetKind::Add({".png", ".jpg", ".jpeg"}, ReadPicture, MakeTexture).AlsoAs(MakeSprite);
    AssetKind::Add({".shader"}, ParseShader, MakeShader);
    AssetKind::AddRecord<Sprite>({".sprite"});
    AssetKind::AddRecord<Material>({".mat"});
    AssetKind::AddRecord<Mesh>({".mesh"});
    ClassRegistry::Add<Camera, MeshFilter, MeshRenderer, SortingGroup, Sprite, SpriteRenderer, LineRenderer,
                       TrailRenderer>();
}

}  // namespace gamehost
