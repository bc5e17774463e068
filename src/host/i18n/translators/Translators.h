#pragma once

#include "base/Callback.h"
#include "base/Format.h"
#include "engine/scene/Handle.h"
#include "host/i18n/EnLanguage.h"

// The replaceable hooks of the language manager. A translator may answer nothing, and the source is used. A loader
// always calls back, at once or later; `refObj` holds what is loaded for as long as it lives.

namespace gamehost {

class Material;
class Renderer;
class SceneObject;
class Sprite;
class Texture;

using TextList = std::shared_ptr<std::vector<std::string>>;

/// Source text, language, context id.
using TranslateFunc = Func<OptionalText(OptionalText, EnLanguage, int)>;
/// Source path, language code.
using PathTranslateFunc = Func<OptionalText(OptionalText, OptionalText)>;

// Each begins with whether the load succeeded; a text in them is the path that was loaded.
using SpriteCallback = Action<bool, Handle<Sprite>>;
using TextureCallback = Action<bool, Handle<Texture>, OptionalText>;
using TemplateCallback = Action<bool, Handle<SceneObject>>;
using MaterialCallback = Action<bool, OptionalText, Handle<Renderer>, int, Handle<Material>>;
using MatTextureCallback =
    Action<bool, OptionalText, EnLanguage, Handle<Texture>, Handle<Material>, TextList, TextList, int>;

class ITextTranslator {
public:
    virtual ~ITextTranslator() = default;
    virtual void SetLuaTranslateFunc(TranslateFunc function) = 0;
    virtual OptionalText DoTranslate(const OptionalText& src, EnLanguage lang, int contextID,
                                     bool isOnlyFixed) = 0;
};

class IPathTranslator {
public:
    virtual ~IPathTranslator() = default;
    virtual OptionalText DoTranslate(const OptionalText& src, EnLanguage lang) = 0;
};

/// For textures too.
class ISpritePathTranslator : public IPathTranslator {
public:
    virtual void SetLuaTranslateFunc(PathTranslateFunc function) = 0;
};

class ITemplatePathTranslator : public IPathTranslator {};
class IMaterialPathTranslator : public IPathTranslator {};

class ISpriteLoader {
public:
    virtual ~ISpriteLoader() = default;
    virtual void LoadAsync(const std::string& path, const SpriteCallback& callback, Object* refObj) = 0;
    virtual void Unload(const std::string& path, Object* refObj) = 0;
};

class ITextureLoader {
public:
    virtual ~ITextureLoader() = default;
    virtual void LoadAsync(const std::string& path, const TextureCallback& callback, Object* refObj) = 0;
    virtual void Unload(const std::string& path, Object* refObj) = 0;
};

class ITemplateLoader {
public:
    virtual ~ITemplateLoader() = default;
    /// Gives an instance, which holds its template.
    virtual void LoadAsync(const std::string& path, const TemplateCallback& callback) = 0;
    virtual void Unload(const std::string& path) = 0;
};

class IMaterialLoader {
public:
    virtual ~IMaterialLoader() = default;
    virtual void LoadMaterialAsync(const std::string& path, const Handle<Renderer>& render, int matIndex,
                                   const MaterialCallback& loadCallback) = 0;
    /// Loads the language's form of `paths[curIndex]`, and hands everything back so that the caller can go on.
    virtual void LoadMatTexture(EnLanguage language, const Handle<Material>& mat, const TextList& paths,
                                const TextList& props, int curIndex, const MatTextureCallback& callback) = 0;
    virtual void UnloadMatTexture(const std::string& path) = 0;
};

}  // namespace gamehost
