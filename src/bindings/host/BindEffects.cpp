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
    globals
        .Class<FabaoBase, Behaviour>("FabaoBase")
        // Hovers at its slot.
        .Method<&FabaoBase::Idle>("Idle")
        // Flies out, and then drifts.
        .Method<&FabaoBase::Eject>("Eject")
        // Drifts about the point that it flew out to.
        .Method<&FabaoBase::AlertIdle>("AlertIdle")
        // Turns towards `target` and closes in on it.
        .Method<&FabaoBase::Aim>("Aim")
        // Strikes `target`, and then aims again.
        .Method<&FabaoBase::Attack>("Attack")
        // Flies back to `slot`, and then hovers.
        .Method<&FabaoBase::Back>("Back")
        // (state) Enters the state without moving: restarts the state's timer and calls `OnStateChanged`; the
        // present state changes nothing.
        .Method<&FabaoBase::SetState>("SetState")
        // (state, previous) Does nothing: the step that a change of state calls, before `FabaoState` shows the new
        // one.
        .Method<&FabaoBase::OnStateChanged>("OnStateChanged")
        // What it aims at and strikes; aiming or striking without one is an error.
        .Field<&FabaoBase::target>("target")
        // Where it hovers and flies back to: the parent that its object had when it was made.
        .Field<&FabaoBase::slot>("slot")
        // The space of aiming and striking, which does not move with the owner.
        .Field<&FabaoBase::world>("world")
        // When the present state, or the present drift, began, in seconds of game time.
        .Getter<&FabaoBase::LastStateChangeTime>("LastStateChangeTime")
        // The state it is in.
        .Getter<&FabaoBase::FabaoState>("FabaoState");
    globals.Enum<FabaoBase::State>("FabaoBase.State");

    globals
        .Class<FabaoSword, FabaoBase>("FabaoSword")
        // Lands any flight at once, and hovers where it is.
        .Method<&FabaoSword::Idle>("Idle")
        // Moves below `ejectTarget`, keeping its place in the world, and flies to that origin in `ejectDuration`
        // seconds, eased by `ejectEase`; then it drifts. Without an eject target an error is logged.
        .Method<&FabaoSword::Eject>("Eject")
        // Drifts about `ejectTarget`, in a new direction every `alertIdleDuration` seconds: towards it, or at
        // random when it is close. Without an eject target it holds still, and logs an error once.
        .Method<&FabaoSword::AlertIdle>("AlertIdle")
        // Moves below `world`, keeping its place, slows by `aimSpeedDamp`, and from then on turns towards `target`
        // and closes in to `aimDistance` of it, with a sideways wobble of up to `aimRandomSpeed`. Without a target
        // it holds still, and logs an error once.
        .Method<&FabaoSword::Aim>("Aim")
        // Lands any flight, turns mostly towards `target`, and flies straight through it to `targetOffset` beyond
        // in `attackPlayTime` seconds; then it aims again. Without a target it holds still, and logs an error
        // once.
        .Method<&FabaoSword::Attack>("Attack")
        // Moves below `slot`, keeping its place in the world, and flies to that origin in `backDuration` seconds,
        // eased by `backEase`; then it hovers.
        .Method<&FabaoSword::Back>("Back")
        // The point in the world that the last strike flies to.
        .Field<&FabaoSword::attackTargetPos>("attackTargetPos")
        // Its speed, in units a second.
        .Field<&FabaoSword::curSpeed>("curSpeed")
        // The sideways wobble while aiming, in units a second, of which `Aim` draws x and y anew.
        .Field<&FabaoSword::randomSpeed>("randomSpeed")
        // Not read; 5 by default.
        .Field<&FabaoSword::ejectRotateFactor>("ejectRotateFactor")
        // What it flies out to.
        .Field<&FabaoSword::ejectTarget>("ejectTarget")
        // The seconds that the fly-out takes; 0 by default.
        .Field<&FabaoSword::ejectDuration>("ejectDuration")
        // The easing of the fly-out.
        .Field<&FabaoSword::ejectEase>("ejectEase")
        // The way of the present drift, which `AlertIdle` sets.
        .Field<&FabaoSword::alertRandSpeed>("alertRandSpeed")
        // How fast a drift speeds up, a second, which also bounds its speed to 1 ÷ (this × `alertIdleDuration`);
        // 0.2 by default.
        .Field<&FabaoSword::alertRandomSpeed>("alertRandomSpeed")
        // The seconds of each drift before it takes a new direction; 1 by default.
        .Field<&FabaoSword::alertIdleDuration>("alertIdleDuration")
        // How near aiming brings it to the target; 2.5 by default.
        .Field<&FabaoSword::aimDistance>("aimDistance")
        // How fast aiming turns it towards the target, as the share of the turn a second; 1.5 by default.
        .Field<&FabaoSword::aimRotatFactor>("aimRotatFactor")
        // The speed of closing in, as a multiple of the distance left to `aimDistance`; 1.5 by default.
        .Field<&FabaoSword::aimMoveFactor>("aimMoveFactor")
        // The factor by which aiming first slows it; 0.3 by default.
        .Field<&FabaoSword::aimSpeedDamp>("aimSpeedDamp")
        // The largest sideways wobble while aiming, in units a second; 0.3 by default.
        .Field<&FabaoSword::aimRandomSpeed>("aimRandomSpeed")
        // How far beyond the target a strike flies; 1 by default.
        .Field<&FabaoSword::targetOffset>("targetOffset")
        // The seconds that a strike takes; 0.1 by default.
        .Field<&FabaoSword::attackPlayTime>("attackPlayTime")
        // The seconds that the flight back takes; 0.5 by default.
        .Field<&FabaoSword::backDuration>("backDuration")
        // The easing of the flight back.
        .Field<&FabaoSword::backEase>("backEase");

    globals
        .Class<FabaoHolder, Behaviour>("FabaoHolder")
        // (fabao) Adds the treasure at the end of the list; it does not get the present `Target`.
        .Method<&FabaoHolder::AddFabao>("AddFabao")
        // (fabao) Takes the first occurrence of the treasure out of the list; if it was `FirstFabao`, the next
        // look takes the new first.
        .Method<&FabaoHolder::RemoteFabao>("RemoteFabao")
        // Has every treasure of the list hover.
        .Method<&FabaoHolder::Idle>("Idle")
        // Has every treasure of the list fly out.
        .Method<&FabaoHolder::Eject>("Eject")
        // Has every treasure of the list aim.
        .Method<&FabaoHolder::Aim>("Aim")
        // Has every treasure of the list strike.
        .Method<&FabaoHolder::Attack>("Attack")
        // Has every treasure of the list fly back.
        .Method<&FabaoHolder::Back>("Back")
        // The treasures, in order; destroyed ones are passed over.
        .Field<&FabaoHolder::fabaos>("fabaos")
        // What the treasures aim at. Writing it also sets the target of every treasure in the list then; those
        // added later do not get it.
        .Property<&FabaoHolder::Target, &FabaoHolder::SetTarget>("Target")
        // The treasure that stands for the holder: the first of the list when it was first asked for, until it is
        // removed or destroyed; nil without any.
        .Getter<&FabaoHolder::FirstFabao>("FirstFabao")
        // The state of `FirstFabao`; `IDLE` without one.
        .Getter<&FabaoHolder::FabaoState>("FabaoState");

    globals
        .Class<FloatFabao, Behaviour>("FloatFabao")
        // (delta, seconds) Starts a further bob, out by that offset in local space in that many seconds and back,
        // for ever, on top of its other moves and without ending the one before.
        .Method<&FloatFabao::SetMoveDelta>("SetMoveDelta")
        // How far the bob that starts with the object reaches, in local space; (0, 0, 0.2) by default.
        .Field<&FloatFabao::moveDelta>("moveDelta")
        // The seconds of each half of the bob that starts with the object; 1.5 by default.
        .Field<&FloatFabao::duration>("duration");
}

}  // namespace

void BindEffects(Module& globals) {
    globals
        .Class<ObjectInfo>("ObjectInfo")
        // An empty record, without an object.
        .Constructor<>()
        // Activates the object; a destroyed one is an error.
        .Method<&ObjectInfo::Active>("Active")
        // Moves the object back below `m_parent` and deactivates it; a destroyed one is left be.
        .Method<&ObjectInfo::UnActive>("UnActive")
        // The number of the instance in its pool, from 0, which `PoolManager.Recycle` takes.
        .Field<&ObjectInfo::uniqueID>("uniqueID")
        // The instance; nil once it is destroyed.
        .Field<&ObjectInfo::value>("value")
        // When the instance was made, in seconds of game time.
        .Field<&ObjectInfo::lastUsedTime>("lastUsedTime")
        // Where the instance waits while it is idle.
        .Field<&ObjectInfo::m_parent>("m_parent");

    globals
        .Class<PoolManager, Behaviour>("PoolManager")
        // (name, objectTemplate) Sets the object that the pool of that name copies; a pool that exists already
        // keeps its own.
        .Method<&PoolManager::SetTemplate>("SetTemplate")
        // (name) The record of an instance of the pool of that name, activated: the one idle longest, or a new
        // copy of the template below the object "NAME_pool" under the manager; nil when the name has no template.
        .Method<&PoolManager::Request>("Request")
        // (name, number) Puts the handed-out instance of that number back, inactive and below the pool's object; a
        // number that is not handed out is ignored, and a name without a pool is an error.
        .Method<&PoolManager::Recycle>("Recycle")
        // Puts back every handed-out instance of every pool.
        .Method<&PoolManager::RecycleAll>("RecycleAll")
        // The templates, by the names of their pools.
        .Field<&PoolManager::m_templateDict>("m_templateDict")
        // The pool manager made last; nil before one is.
        .Getter<&PoolManager::Instance>("Instance");

    globals
        .Class<MoveManager, Behaviour>("MoveManager")
        // (object, target, speed) Moves the object in a straight line through the world towards the target, at the
        // speed in units a second, in place of its present move; it stops with the frame in which its time is up,
        // a little past at most. A target less than 0.01 away changes nothing, and an infinite one or speed is an
        // error.
        .Method<&MoveManager::MoveTo>("MoveTo")
        // (object) Ends the object's move where it is; nil does nothing.
        .Method<&MoveManager::StopMove>("StopMove")
        // The move manager made last, such as the game's; nil before one is.
        .Getter<&MoveManager::Instance>("Instance");

    globals
        .Library("ExTween")
        // (object, targetPos, duration, moveCurve, offsetCurve, revert, offset, slowDown, forwardDir,
        // freezeRotation, callback) Moves the object in local space, in place of its present curve move, to the
        // target in `duration` seconds: along the line by `moveCurve` of the time from 0 to 1, and aside by
        // `offset` times `offsetCurve` of that progress, to the other side with `revert`. Then it glides on,
        // slowing by `slowDown` units a second squared, and calls back once it stops; unless `freezeRotation`, it
        // turns its y axis along its way and its z axis to `forwardDir`.
        .Method<&ExTween::MoveToByCurve>("MoveToByCurve", Defaults(false, nullptr))
        // (object) Ends the object's curve move at once, without its callback; nil does nothing.
        .Method<&ExTween::StopMove>("StopMove");
    globals
        .Class<CurveContainer, Behaviour>("CurveContainer")
        // (name) The curve of the first entry of exactly that name; nil for none.
        .Method<&CurveContainer::FindCurve>("FindCurve")
        // (name, curve) Does nothing: the curves are the design's.
        .Method<&CurveContainer::ApplyCurve>("ApplyCurve")
        // The container made last; nil before one is.
        .Field<&CurveContainer::Instance>("Instance")
        // The named curves, in order.
        .Field<&CurveContainer::allCurves>("allCurves");
    globals
        .Class<CurveContainer::CurveInfo>("CurveContainer.CurveInfo")
        // An entry without a name, whose curve has no keys.
        .Constructor<>()
        // The name that `FindCurve` looks for, letter case included.
        .Field<&CurveContainer::CurveInfo::name>("name")
        // The curve that the name stands for.
        .Field<&CurveContainer::CurveInfo::curve>("curve");

    BindFabaos(globals);
}

}  // namespace gamehost
