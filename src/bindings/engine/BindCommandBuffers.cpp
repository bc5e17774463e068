#include "bindings/Bindings.h"
#include "engine/render/CommandBuffer.h"
#include "lua/Collections.h"

namespace gamehost {

/// A property id, a render texture or an `Engine.Rendering.BuiltinTarget`.
template <>
struct lua::Convert<RenderTarget> {
    static constexpr std::string_view kScriptName = "integer|Engine.RenderTexture|Engine.Rendering.BuiltinTarget";

    static bool Is(lua_State* L, int index) {
        return lua_type(L, index) == LUA_TNUMBER || Convert<BuiltinTarget>::Is(L, index) ||
               (!lua_isnoneornil(L, index) && Convert<Handle<RenderTexture>>::Is(L, index));
    }
    static RenderTarget Read(lua_State* L, int index) {
        if (lua_type(L, index) == LUA_TNUMBER) return {lua::Read<int>(L, index)};
        if (Convert<BuiltinTarget>::Is(L, index)) return {lua::Read<BuiltinTarget>(L, index)};
        return {Handle<RenderTexture>(lua::Read<RenderTexture&>(L, index))};
    }
};

void BindCommandBuffers(Module& globals) {
    const Module rendering = globals.Open("Engine.Rendering");
    rendering.Enum<CameraEvent>("CameraEvent");
    rendering.Enum<BuiltinTarget>("BuiltinTarget");

    rendering.Class<CommandBuffer>("CommandBuffer")
        .Constructor<>()
        .Method<&CommandBuffer::Clear>("Clear")
        .Method<&CommandBuffer::GetTemporaryRT>("GetTemporaryRT",
                                                Defaults(0, FilterMode::Point, TextureFormat::Rgba))
        .Method<&CommandBuffer::ReleaseTemporaryRT>("ReleaseTemporaryRT")
        .Method<&CommandBuffer::Blit>("Blit", Defaults(nullptr, -1))
        .Method<&CommandBuffer::SetRenderTarget>("SetRenderTarget")
        .Method<&CommandBuffer::ClearRenderTarget>("ClearRenderTarget")
        .Method<[](CommandBuffer& buffer, Handle<Mesh> mesh, Handle<Material> material, int pass) {
            buffer.DrawMesh(std::move(mesh), Matrix4(1), std::move(material), pass);
        }>("DrawMesh", Defaults(-1))
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, RenderTarget)>(
            &CommandBuffer::SetGlobalTexture)>("SetGlobalTexture")
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, Handle<Texture>)>(
            &CommandBuffer::SetGlobalTexture)>("SetGlobalTexture")
        .Method<&CommandBuffer::SetGlobalFloat>("SetGlobalFloat")
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, Vector4)>(&CommandBuffer::SetGlobalVector)>(
            "SetGlobalVector")
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, Color)>(&CommandBuffer::SetGlobalColor)>(
            "SetGlobalColor")
        .Getter<&CommandBuffer::CommandCount>("CommandCount")
        .Field<&CommandBuffer::Name>("Name");
}

}  // namespace gamehost
