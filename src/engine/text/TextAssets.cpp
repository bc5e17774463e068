/*
 * Connects the text layer to the registries by which files find their content: a loader for three
 * font file extensions, a provider for the built-in font, and three classes.
 */
#include "engine/text/TextAssets.h"

#include "engine/assets/AssetKind.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/RichTextFontAsset.h"
#include "engine/text/RichTextSpriteAsset.h"
#include "engine/text/TextMesh.h"

namespace gamehost {

void RegisterTextAssets() {
    AssetKind::Add({".ttf", ".otf", ".ttc"}, [](Bytes file, const AssetSource&) {
        return Asset::New<Font>(*FontFace::FromBytes(std::move(file)));
    });
    // Passed as a function, so Font::Builtin runs only when that function is called.
    BuiltinAssets::Provide(std::string(Font::kBuiltinName), [] { return Handle<Object>(Font::Builtin()); });
    ClassRegistry::Add<TextMesh, RichTextFontAsset, RichTextSpriteAsset>();
}

}  // namespace gamehost
