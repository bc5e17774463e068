#include "bindings/Bindings.h"
#include "host/effects/CurveContainer.h"
#include "host/effects/ExTween.h"
#include "host/effects/MoveManager.h"
#include "host/effects/PoolManager.h"

namespace gamehost {

void BindEffects(Module& globals) {
    globals.Class<ObjectInfo>("ObjectInfo")
        .Constructor<>()
        .Method<&ObjectInfo::Active>("Active")
        .Method<&ObjectInfo::UnActive>("UnActive")
        .Field<&ObjectInfo::uniqueID>("uniqueID")
        .Field<&ObjectInfo::value>("value")
        .Field<&ObjectInfo::lastUsedTime>("lastUsedTime")
        .Field<&ObjectInfo::m_parent>("m_parent");

    globals.Class<PoolManager, Behaviour>("PoolManager")
        .Method<&PoolManager::SetTemplate>("SetTemplate")
        .Method<&PoolManager::Request>("Request")
        .Method<&PoolManager::Recycle>("Recycle")
        .Method<&PoolManager::RecycleAll>("RecycleAll")
        .Field<&PoolManager::m_templateDict>("m_templateDict")
        .Getter<&PoolManager::Instance>("Instance");

    globals.Class<MoveManager, Behaviour>("MoveManager")
        .Method<&MoveManager::MoveTo>("MoveTo")
        .Method<&MoveManager::StopMove>("StopMove")
        .Getter<&MoveManager::Instance>("Instance");

    globals.Library("ExTween")
        .Method<&ExTween::MoveToByCurve>("MoveToByCurve", Defaults(false, nullptr))
        .Method<&ExTween::StopMove>("StopMove");
    globals.Class<CurveContainer, Behaviour>("CurveContainer")
        .Method<&CurveContainer::FindCurve>("FindCurve")
        .Method<&CurveContainer::ApplyCurve>("ApplyCurve")
        .Field<&CurveContainer::Instance>("Instance")
        .Field<&CurveContainer::allCurves>("allCurves");
    globals.Class<CurveContainer::CurveInfo>("CurveContainer.CurveInfo")
        .Constructor<>()
        .Field<&CurveContainer::CurveInfo::name>("name")
        .Field<&CurveContainer::CurveInfo::curve>("curve");
}

}  // namespace gamehost
