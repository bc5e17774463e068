/*
 * Makes assets from a runtime class, copies them by their fields, and tears them down.
 */
#include "engine/scene/Asset.h"

#include <memory>

#include "engine/core/Guard.h"
#include "engine/scene/Fields.h"

namespace gamehost {

Handle<Asset> Asset::New(const ObjectClass& type) {
    std::unique_ptr<Object> object(type.make ? type.make() : nullptr);
    // The cast of a null pointer is null, so this also catches a class without `make`; a wrong
    // object is freed by its `unique_ptr`.
    if (!dynamic_cast<Asset*>(object.get())) throw Error("cannot make an asset of the class {0}", type.name);
    auto* asset = static_cast<Asset*>(object.release());
    asset->Adopt(type);
    return asset;
}

Handle<Asset> Asset::Duplicate() {
    const auto copy = New(Class());
    copy->SetName(m_name);
    Fields::Of(*copy).CopyFrom(Fields::Of(*this), {});
    copy->OnFieldsChanged();
    return copy;
}

void Asset::Adopt(const ObjectClass& type) {
    Classify(*this, type);
    MakeCounted();
}

void Asset::TearDown() {
    Guard([this] { OnDestroy(); });
    Retire();
}

}  // namespace gamehost
