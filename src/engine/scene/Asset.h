#pragma once

#include "engine/scene/Object.h"

namespace gamehost {

/// An object outside the scenes: a text, a texture, a material, a record of data. It is counted: it lives while
/// a handle refers to it, unless it is destroyed first, as by the unloading of its bundle.
class Asset : public Object {
public:
    template <std::derived_from<Asset> T, class... Args>
    static Handle<T> New(Args&&... arguments) {
        T* asset = new T(std::forward<Args>(arguments)...);
        asset->Asset::Adopt(ClassOf<T>());
        return asset;
    }
    /// Throws for a class that is no asset or needs arguments.
    static Handle<Asset> New(const ObjectClass& type);

    const std::string& Name() const final { return m_name; }
    void SetName(std::string name) final { m_name = std::move(name); }

    /// A new asset with the same design-time fields. A class that holds more than those overrides it.
    virtual Handle<Asset> Duplicate();

protected:
    Asset() = default;

    /// The place to give back what must not wait until the frame ends.
    virtual void OnDestroy() {}

private:
    void Adopt(const ObjectClass& type);
    void TearDown() final;

    std::string m_name;
};

}  // namespace gamehost
