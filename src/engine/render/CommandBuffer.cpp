/*
 * Records rendering work as a list of values and plays it back later against a camera. The
 * recording calls only append to that list, turning names into property ids as they do so.
 * Playback goes through a run, which performs the commands in order, looks up a named target only
 * when its command comes, and tracks which texture is bound. Temporaries belong to the run and
 * reach the pool only when it is destroyed, so buffers executed by the same run share them.
 */
#include "engine/render/CommandBuffer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"

namespace gamehost {
namespace {

// Inherits the call operator of every lambda it is built from, so that std::visit picks the one
// whose parameter matches the alternative held. An alternative that no lambda takes fails to
// compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

}  // namespace

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBits, FilterMode filter,
                                   TextureFormat format) {
    m_commands.emplace_back(GetTemporary{id, width, height, depthBits, filter, format});
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
    m_commands.emplace_back(ReleaseTemporary{id});
}

void CommandBuffer::Blit(RenderTarget source, RenderTarget target, Handle<Material> material, int pass) {
    m_commands.emplace_back(BlitTo{std::move(source), std::move(target), std::move(material), pass});
}

void CommandBuffer::SetRenderTarget(RenderTarget target) {
    m_commands.emplace_back(Bind{std::move(target)});
}

void CommandBuffer::ClearRenderTarget(bool depth, bool color, Color background) {
    m_commands.emplace_back(ClearTarget{depth, color, background});
}

void CommandBuffer::DrawMesh(Handle<Mesh> mesh, const Matrix4& matrix, Handle<Material> material, int pass) {
    m_commands.emplace_back(Draw{std::move(mesh), matrix, std::move(material), pass});
}

void CommandBuffer::SetGlobalTexture(std::string_view name, RenderTarget texture) {
    SetGlobalTexture(Shader::PropertyToId(name), std::move(texture));
}

void CommandBuffer::SetGlobalTexture(std::string_view name, Handle<Texture> texture) {
    SetGlobalTexture(Shader::PropertyToId(name), std::move(texture));
}

void CommandBuffer::SetGlobalFloat(std::string_view name, float value) {
    // A float travels as the x of a vector: 0.5 is recorded as (0.5, 0, 0, 0).
    SetGlobalVector(Shader::PropertyToId(name), {value, 0, 0, 0});
}

void CommandBuffer::SetGlobalVector(std::string_view name, Vector4 value) {
    SetGlobalVector(Shader::PropertyToId(name), value);
}

void CommandBuffer::SetGlobalColor(std::string_view name, Color value) {
    SetGlobalVector(Shader::PropertyToId(name), value.Vector());
}

void CommandBuffer::SetGlobalTexture(int id, RenderTarget texture) {
    m_commands.emplace_back(SetGlobal{id, std::move(texture)});
}

void CommandBuffer::SetGlobalTexture(int id, Handle<Texture> texture) {
    m_commands.emplace_back(SetGlobal{id, std::move(texture)});
}

void CommandBuffer::SetGlobalVector(int id, Vector4 value) {
    m_commands.emplace_back(SetGlobal{id, value});
}

void CommandBuffer::Perform(Run& run, const Command& command) {
    std::visit(
        Overloaded{
            [&](const GetTemporary& get) {
                // A name taken again gives back what it held, as a release would.
                Perform(run, ReleaseTemporary{get.id});
                // Any negative size means the viewport's, not the whole picture's: with a viewport
                // 640 wide, a width of -1 gives 640. It is worked out on each run, so the recorded
                // command follows a camera that changes size.
                const int width = get.width < 0 ? run.m_viewport.width : get.width;
                const int height = get.height < 0 ? run.m_viewport.height : get.height;
                auto texture = RenderTexture::GetTemporary(width, height, get.depthBits, get.format);
                texture->Filter = get.filter;
                // Shaders find it under its name, as they find any global texture.
                Shader::Globals().SetTexture(Shader::PropertyName(get.id), texture);
                // The handle is moved from here, so this comes after the other uses of the
                // texture.
                run.m_temporaries->emplace_back(get.id, std::move(texture));
            },
            [&](const ReleaseTemporary& release) {
                RenderTexture* held = run.Temporary(release.id);
                if (!held) return;
                // Held in the second list before its entry is erased, so that the run still owns
                // it and can give it back at the end. From here the id no longer resolves, though
                // a global that names the texture still finds it.
                run.m_released->emplace_back(held);
                std::erase_if(*run.m_temporaries, [&](const auto& entry) { return entry.first == release.id; });
            },
            [&](const BlitTo& blit) {
                RenderTexture& source = run.Resolve(blit.source);
                RenderTexture& target = run.Resolve(blit.target);
                Rendering::Blit(&source, target, blit.material.Get(), blit.pass);
                // Later draws and clears go into the blit's target, and CurrentActive means that
                // target too.
                run.Bind(target);
            },
            [&](const Bind& bind) { run.Bind(run.Resolve(bind.target)); },
            [&](const ClearTarget& clear) {
                Painter painter = run.PainterOfBound(Matrix4(1));
                if (clear.color) painter.ClearColor(clear.background);
                if (clear.depth) painter.ClearDepth();
            },
            [&](const Draw& draw) {
                // A draw recorded with a null mesh or material is skipped, and the commands after
                // it still run.
                if (!draw.mesh || !draw.material) return;
                Painter painter = run.PainterOfBound(run.m_camera.Projection() * run.m_camera.WorldToCamera());
                painter.Draw({.geometry = &draw.mesh->GetGeometry(),
                              .model = draw.matrix,
                              .material = draw.material.Get(),
                              .pass = draw.pass});
            },
            [&](const SetGlobal& set) {
                const std::string& name = Shader::PropertyName(set.id);
                if (const auto* vector = std::get_if<Vector4>(&set.value))
                    return Shader::Globals().SetVector(name, *vector);
                if (const auto* texture = std::get_if<Handle<Texture>>(&set.value))
                    return Shader::Globals().SetTexture(name, *texture);
                // Resolved now, not when recorded: if an id is taken twice, the global gets the
                // texture that was held when this command ran, and taking the id again later sets
                // only the global of the id's own name.
                Shader::Globals().SetTexture(name, run.Resolve(std::get<RenderTarget>(set.value)));
            },
        },
        command);
}

// The picture is copied into its member before the parameter is moved into the bound handle, which
// relies on the order in which the members are declared.
CommandBuffer::Run::Run(Camera& camera, Handle<RenderTexture> picture, PixelRect viewport)
    : m_camera(camera), m_picture(picture), m_viewport(viewport), m_bound(std::move(picture)) {}

// A temporary is in exactly one of the two lists, since releasing moves it from one to the other,
// so each is given back once. The leased lists are members and outlive this body.
CommandBuffer::Run::~Run() {
    for (const auto& texture : *m_released)
        if (texture) GiveBack(*texture);
    for (const auto& [id, texture] : *m_temporaries)
        if (texture) GiveBack(*texture);
}

void CommandBuffer::Run::GiveBack(RenderTexture& texture) {
    // The pool hands it to the next taker, who draws over it: a shader that still found it under a global name
    // would sample someone else's picture, or the one it draws into.
    Shader::Globals().Forget(texture);
    RenderTexture::ReleaseTemporary(texture);
}

void CommandBuffer::Run::Execute(const CommandBuffer& buffer) {
    // The camera's drawing goes on into its picture, whatever the buffer bound last.
    m_bound = m_picture;
    // Resolving an unknown temporary throws and ends the buffer there; what earlier commands did
    // remains, and the next call starts from the picture again.
    for (const Command& command : buffer.m_commands) Perform(*this, command);
    m_bound = m_picture;
}

// An id must have been taken and not yet released in this run. CurrentActive depends on the
// commands before it, as it follows every bind and blit.
RenderTexture& CommandBuffer::Run::Resolve(const RenderTarget& target) {
    return std::visit(Overloaded{
                          [&](int id) -> RenderTexture& {
                              if (RenderTexture* texture = Temporary(id)) return *texture;
                              throw Error("the command buffer has no temporary {0}", Shader::PropertyName(id));
                          },
                          [](const Handle<RenderTexture>& texture) -> RenderTexture& { return *texture; },
                          [&](BuiltinTarget builtin) -> RenderTexture& {
                              return builtin == BuiltinTarget::CameraTarget ? *m_picture : *m_bound;
                          },
                      },
                      target.of);
}

// At most one entry has a given id, because taking an id first releases its holder, so the first
// match is the only one. Null tells the caller that nothing is held.
RenderTexture* CommandBuffer::Run::Temporary(int id) const {
    const auto held = std::ranges::find(*m_temporaries, id, &std::pair<int, Handle<RenderTexture>>::first);
    return held == m_temporaries->end() ? nullptr : held->second.Get();
}

void CommandBuffer::Run::Bind(RenderTexture& target) {
    m_bound = target;
}

Painter CommandBuffer::Run::PainterOfBound(const Matrix4& viewProjection) {
    RenderTexture& target = *m_bound;
    // The camera's picture is drawn only within its viewport.
    const bool picture = &target == m_picture.Get();
    // With a viewport of 320 by 240 at (10, 0), the picture is drawn only there, while a temporary
    // of 320 by 240 is covered from (0, 0).
    return {target, picture ? m_viewport : PixelRect{0, 0, target.Width(), target.Height()}, viewProjection};
}

}  // namespace gamehost
