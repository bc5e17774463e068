#include "bindings/Bindings.h"
#include "host/effects/paster/PasterRTUtil.h"

namespace gamehost {
namespace {

/// Scripts see the manager as the component it is, and may set it to nil.
Handle<Behaviour> Manager() {
    return PasterRTUtil::m_Instance;
}

void SetManager(const Handle<Behaviour>& manager) {
    if (manager && !dynamic_cast<PasterRTUtil*>(manager.Get())) throw Error("{0} is no paster manager", *manager);
    PasterRTUtil::m_Instance = Handle<PasterRTUtil>::Unchecked(manager);
}

}  // namespace

void BindPaster(Module& globals) {
    globals
        .Library("PasterRTUtil")
        // (component, tex, w, h, pasters) Bakes the pasters, a table of textures, onto the texture at that size
        // and shows the result in the raw image, giving back the texture that it showed before; failures are
        // logged.
        .Method<&PasterRTUtil::BakeToComponent>("BakeToComponent")
        // (tex, w, h, pasters) Bakes the pasters, a table of textures, onto the texture at that size into a
        // texture that the caller gives back with `ReleaseRT`; nil, with an error logged, after a failure.
        .Method<&PasterRTUtil::BakeOnly>("BakeOnly")
        // (rt) Gives back a texture of `BakeOnly`; nil is logged.
        .Method<&PasterRTUtil::ReleaseRT>("ReleaseRT")
        // (component) Gives back the texture baked into the raw image; one that has none is logged.
        .Method<&PasterRTUtil::ReleaseRTByComponent>("ReleaseRTByComponent")
        // Gives back the textures whose raw image was destroyed; the manager does it every 8 seconds.
        .Method<&PasterRTUtil::ReleaseEmptyComponentRT>("ReleaseEmptyComponentRT")
        // Gives back the textures of all raw images baked into.
        .Method<&PasterRTUtil::ReleaseAllComponentRT>("ReleaseAllComponentRT")
        // (shader) The shader of the bakes, with a new material in place of the one before.
        .Method<&PasterRTUtil::SetBlendShader>("SetBlendShader")
        // (mat) The material of every bake; the one before is destroyed.
        .Method<&PasterRTUtil::SetBlendMaterial>("SetBlendMaterial")
        // The manager, made on the object "PasterRTManager" when there is none.
        .Getter<[] { return Handle<Behaviour>(PasterRTUtil::Instance()); }>("Instance")
        // The manager, or nil before there is one; writing anything but a paster manager or nil is an error.
        .Property<&Manager, &SetManager>("m_Instance");
}

}  // namespace gamehost
