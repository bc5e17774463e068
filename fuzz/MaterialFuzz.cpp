#include "Fuzz.h"
#include "base/Json.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "host/boot/Classes.h"
#include "support/Frames.h"

namespace gamehost::fuzz {

/// The input is {"Shader": the text of a shader file, "Material": a ".mat" record}, in which a "Shader" that ends
/// in ".shader" names the input's shader and any other names a built-in one. The material is drawn on an image.
void Feed(ByteView input) {
    [[maybe_unused]] static const bool ready = (RegisterClasses(), Screen::SetSize(64, 64), true);
    const auto document = ParseJson(AsText(input), JsonDialect::Authored);
    if (!document || !document->is_object()) return;
    Handle<Shader> shader;
    const DataSource source{.file = "input", .findAsset = [&](std::string_view, const ObjectClass& wanted) {
                                return &wanted == &ClassOf<Shader>() ? Handle<Object>(shader) : Handle<Object>();
                            }};
    const DataNode root(*document, source);
    if (const auto text = root.Find("Shader"); text && text->IsText()) {
        if (auto code = ShaderSource::Parse(text->AsText())) {
            code->name = "Fuzz/Input";
            shader = Asset::New<Shader>(*std::move(code));
        }
    }
    const auto material = Asset::New<Material>();
    try {
        Fields::Of(*material).Load(root["Material"]);
        material->OnFieldsChanged();
    } catch (const Error&) {
        Object::Collect();
        return;
    }
    const auto stage = SceneObject::New("Stage");
    stage->AddComponent<Canvas>();
    const auto image = SceneObject::New("Image", stage.Get())->AddComponent<Image>();
    image->SetMaterial(material);
    test::StepFrames(1);
    Guard(Rendering::DrawFrame);
    Scenes::DestroyAll();
    Object::Collect();
}

}  // namespace gamehost::fuzz
