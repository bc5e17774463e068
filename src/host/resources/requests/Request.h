#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Format.h"
#include "host/resources/requests/Reference.h"

namespace gamehost {

enum class LoadState { Init, LoadAssetBundle, LoadAsset, Loaded, Unload };

/// One load, shared by all who asked for it. A failed one is done, has an error and has no asset.
class Request : public Reference {
public:
    LoadState State() const { return m_state; }
    bool IsDone() const { return m_state == LoadState::Loaded || m_state == LoadState::Unload; }
    /// From 0 to 1.
    virtual float Progress() const { return 1; }
    const OptionalText& Error() const { return m_error; }

    virtual void Load();
    virtual void Unload();
    /// Takes the load a step further; true while it is not done.
    bool Update();
    /// Finishes a load that still runs.
    virtual void LoadImmediate() {}

    /// The asset's path or the bundle's name.
    std::string Name;
    /// Null for whatever the file is.
    const ObjectClass* AssetType = nullptr;
    /// The asset, or the open bundle.
    Handle<Object> asset;

    // For scripts; the host neither fills nor raises them.
    Action<std::shared_ptr<Request>> Completed;
    OptionalText Text;
    std::optional<gamehost::Bytes> Bytes;

protected:
    /// The part of `Update` for a request that is not done.
    virtual void Advance() {}

    void Fail(std::string error);
    /// Ends the load with that asset, or without one with the error; its format gets `Name`, then `detail`.
    void Finish(Handle<Object> loaded, std::string_view errorFormat, std::string_view detail = {});

    LoadState m_state = LoadState::Init;

private:
    OptionalText m_error;
};

}  // namespace gamehost
