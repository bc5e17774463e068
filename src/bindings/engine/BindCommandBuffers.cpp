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

    // Commands recorded for a camera, which runs them at the event that it is attached to, every time it draws,
    // until they are cleared. A target is a temporary of the camera by property id, a render texture, or a
    // built-in target.
    rendering
        .Class<CommandBuffer>("CommandBuffer")
        // A buffer without commands.
        .Constructor<>()
        // Forgets every command.
        .Method<&CommandBuffer::Clear>("Clear")
        // (id, width, height, depthBits, filter, format) Records taking a temporary render texture of the camera
        // under a property id; a size of -1 is the camera's width or height.
        .Method<&CommandBuffer::GetTemporaryRT>("GetTemporaryRT",
                                                Defaults(0, FilterMode::Point, TextureFormat::Rgba))
        // (id) Records giving a temporary back; it stays bound and intact until the camera has drawn.
        .Method<&CommandBuffer::ReleaseTemporaryRT>("ReleaseTemporaryRT")
        // (source, target, material, pass) Records drawing the source over the whole of the target, which it
        // leaves bound: a copy without a material, and all passes with a pass of -1.
        .Method<&CommandBuffer::Blit>("Blit", Defaults(nullptr, -1))
        // (target) Records binding a target without loading what it holds: what is drawn next covers it.
        .Method<&CommandBuffer::SetRenderTarget>("SetRenderTarget")
        // (depth, color, background) Records clearing the bound target's depth, its colour to the background, or
        // both.
        .Method<&CommandBuffer::ClearRenderTarget>("ClearRenderTarget")
        // (mesh, material, pass) Records drawing a mesh into the bound target, through the camera's view unless
        // the shader places the vertices itself; all passes with a pass of -1.
        .Method<[](CommandBuffer& buffer, Handle<Mesh> mesh, Handle<Material> material, int pass) {
            buffer.DrawMesh(std::move(mesh), Matrix4(1), std::move(material), pass);
        }>("DrawMesh", Defaults(-1))
        // (name, texture) Records setting a target as a texture that every shader sees.
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, RenderTarget)>(
            &CommandBuffer::SetGlobalTexture)>("SetGlobalTexture")
        // (name, texture) Records setting a texture that every shader sees.
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, Handle<Texture>)>(
            &CommandBuffer::SetGlobalTexture)>("SetGlobalTexture")
        // (name, value) Records setting a number that every shader sees.
        .Method<&CommandBuffer::SetGlobalFloat>("SetGlobalFloat")
        // (name, value) Records setting a vector that every shader sees.
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, Vector4)>(&CommandBuffer::SetGlobalVector)>(
            "SetGlobalVector")
        // (name, value) Records setting a colour that every shader sees.
        .Method<static_cast<void (CommandBuffer::*)(std::string_view, Color)>(&CommandBuffer::SetGlobalColor)>(
            "SetGlobalColor")
        // How many commands it holds.
        .Getter<&CommandBuffer::CommandCount>("CommandCount")
        // What it is called, for people.
        .Field<&CommandBuffer::Name>("Name");
}

}  // namespace gamehost
