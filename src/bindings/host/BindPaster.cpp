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
    globals.Library("PasterRTUtil")
        .Method<&PasterRTUtil::BakeToComponent>("BakeToComponent")
        .Method<&PasterRTUtil::BakeOnly>("BakeOnly")
        .Method<&PasterRTUtil::ReleaseRT>("ReleaseRT")
        .Method<&PasterRTUtil::ReleaseRTByComponent>("ReleaseRTByComponent")
        .Method<&PasterRTUtil::ReleaseEmptyComponentRT>("ReleaseEmptyComponentRT")
        .Method<&PasterRTUtil::ReleaseAllComponentRT>("ReleaseAllComponentRT")
        .Method<&PasterRTUtil::SetBlendShader>("SetBlendShader")
        .Method<&PasterRTUtil::SetBlendMaterial>("SetBlendMaterial")
        .Getter<[] { return Handle<Behaviour>(PasterRTUtil::Instance()); }>("Instance")
        .Property<&Manager, &SetManager>("m_Instance");
}

}  // namespace gamehost
