/*
 * Passes commands and a shared target on to a list of treasures, and reports the state of one
 * remembered treasure as the state of the whole group.
 */
#include "host/effects/fabao/FabaoHolder.h"

#include <algorithm>

namespace gamehost {

void FabaoHolder::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("fabaos", fabaos);
}

void FabaoHolder::SetTarget(Handle<Transform> target) {
    _target = std::move(target);
    for (const auto& fabao : fabaos)
        if (fabao) fabao->target = _target;
}

Handle<FabaoBase> FabaoHolder::FirstFabao() {
    if (!_firstFabao && !fabaos.empty()) _firstFabao = fabaos.front();
    return _firstFabao;
}

FabaoBase::State FabaoHolder::FabaoState() {
    const auto first = FirstFabao();
    return first ? first->FabaoState() : FabaoBase::State::IDLE;
}

void FabaoHolder::RemoteFabao(const Handle<FabaoBase>& fabao) {
    const auto found = std::ranges::find(fabaos, fabao);
    if (found == fabaos.end()) return;
    fabaos.erase(found);
    // A treasure that has left no longer stands for the holder; the next look takes the new first.
    if (_firstFabao == fabao) _firstFabao = nullptr;
}

// Walks a copy of the list, because a command can run code that adds or removes treasures, and
// that would invalidate the iterators of a loop over `fabaos` itself.
void FabaoHolder::Each(void (FabaoBase::*command)()) {
    for (const auto& fabao : std::vector(fabaos))
        if (fabao) (*fabao.Get().*command)();
}

}  // namespace gamehost
