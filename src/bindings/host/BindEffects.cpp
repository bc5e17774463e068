#include "bindings/Bindings.h"
#include "host/effects/CurveContainer.h"
#include "host/effects/ExTween.h"
#include "host/effects/MoveManager.h"
#include "host/effects/PoolManager.h"
#include "host/effects/fabao/FabaoHolder.h"
#include "host/effects/fabao/FabaoSword.h"
#include "host/effects/fabao/FloatFabao.h"

namespace gamehost {

namespace {

void BindFabaos(const Module& globals) {
    globals.Class<FabaoBase, Behaviour>("FabaoBase")
        .Method<&FabaoBase::Idle>("Idle")
        .Method<&FabaoBase::Eject>("Eject")
        .Method<&FabaoBase::AlertIdle>("AlertIdle")
        .Method<&FabaoBase::Aim>("Aim")
        .Method<&FabaoBase::Attack>("Attack")
        .Method<&FabaoBase::Back>("Back")
        .Method<&FabaoBase::SetState>("SetState")
        .Method<&FabaoBase::OnStateChanged>("OnStateChanged")
        .Field<&FabaoBase::target>("target")
        .Field<&FabaoBase::slot>("slot")
        .Field<&FabaoBase::world>("world")
        .Getter<&FabaoBase::LastStateChangeTime>("LastStateChangeTime")
        .Getter<&FabaoBase::FabaoState>("FabaoState");
    globals.Enum<FabaoBase::State>("FabaoBase.State");

    globals.Class<FabaoSword, FabaoBase>("FabaoSword")
        .Method<&FabaoSword::Idle>("Idle")
        .Method<&FabaoSword::Eject>("Eject")
        .Method<&FabaoSword::AlertIdle>("AlertIdle")
        .Method<&FabaoSword::Aim>("Aim")
        .Method<&FabaoSword::Attack>("Attack")
        .Method<&FabaoSword::Back>("Back")
        .Field<&FabaoSword::attackTargetPos>("attackTargetPos")
        .Field<&FabaoSword::curSpeed>("curSpeed")
        .Field<&FabaoSword::randomSpeed>("randomSpeed")
        .Field<&FabaoSword::ejectRotateFactor>("ejectRotateFactor")
        .Field<&FabaoSword::ejectTarget>("ejectTarget")
        .Field<&FabaoSword::ejectDuration>("ejectDuration")
        .Field<&FabaoSword::ejectEase>("ejectEase")
        .Field<&FabaoSword::alertRandSpeed>("alertRandSpeed")
        .Field<&FabaoSword::alertRandomSpeed>("alertRandomSpeed")
        .Field<&FabaoSword::alertIdleDuration>("alertIdleDuration")
        .Field<&FabaoSword::aimDistance>("aimDistance")
        .Field<&FabaoSword::aimRotatFactor>("aimRotatFactor")
        .Field<&FabaoSword::aimMoveFactor>("aimMoveFactor")
        .Field<&FabaoSword::aimSpeedDamp>("aimSpeedDamp")
        .Field<&FabaoSword::aimRandomSpeed>("aimRandomSpeed")
        .Field<&FabaoSword::targetOffset>("targetOffset")
        .Field<&FabaoSword::attackPlayTime>("attackPlayTime")
        .Field<&FabaoSword::backDuration>("backDuration")
        .Field<&FabaoSword::backEase>("backEase");

    globals.Class<FabaoHolder, Behaviour>("FabaoHolder")
        .Method<&FabaoHolder::AddFabao>("AddFabao")
        .Method<&FabaoHolder::RemoteFabao>("RemoteFabao")
        .Method<&FabaoHolder::Idle>("Idle")
        .Method<&FabaoHolder::Eject>("Eject")
        .Method<&FabaoHolder::Aim>("Aim")
        .Method<&FabaoHolder::Attack>("Attack")
        .Method<&FabaoHolder::Back>("Back")
        .Field<&FabaoHolder::fabaos>("fabaos")
        .Property<&FabaoHolder::Target, &FabaoHolder::SetTarget>("Target")
        .Getter<&FabaoHolder::FirstFabao>("FirstFabao")
        .Getter<&FabaoHolder::FabaoState>("FabaoState");

    globals.Class<FloatFabao, Behaviour>("FloatFabao")
        .Method<&FloatFabao::SetMoveDelta>("SetMoveDelta")
        .Field<&FloatFabao::moveDelta>("moveDelta")
        .Field<&FloatFabao::duration>("duration");
}

}  // namespace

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

    BindFabaos(globals);
}

}  // namespace gamehost
