#pragma once

#include "host/effects/fabao/FabaoBase.h"

namespace gamehost {

/// The treasures of one owner, which take its commands and its target together. Destroyed ones are passed over.
class FabaoHolder : public Behaviour {
public:
    std::vector<Handle<FabaoBase>> fabaos;

    const Handle<Transform>& Target() const { return _target; }
    /// Also the target of every treasure in the list now; those added later do not get it.
    void SetTarget(Handle<Transform> target);
    /// The first treasure as it was found, until it is removed or destroyed; empty without any.
    Handle<FabaoBase> FirstFabao();
    /// `IDLE` without treasures.
    FabaoBase::State FabaoState();

    void AddFabao(const Handle<FabaoBase>& fabao) { fabaos.push_back(fabao); }
    /// The first occurrence.
    void RemoteFabao(const Handle<FabaoBase>& fabao);
    void Idle() { Each(&FabaoBase::Idle); }
    void Eject() { Each(&FabaoBase::Eject); }
    void Aim() { Each(&FabaoBase::Aim); }
    void Attack() { Each(&FabaoBase::Attack); }
    void Back() { Each(&FabaoBase::Back); }

    void Describe(Fields& fields) override;

private:
    void Each(void (FabaoBase::*command)());

    Handle<FabaoBase> _firstFabao;
    Handle<Transform> _target;
};

}  // namespace gamehost
