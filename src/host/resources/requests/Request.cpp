/*
 * Carries a load to its end: `Update` polls through `Advance`, and `Finish` or `Fail` sets
 * `Loaded`, for success and failure alike.
 */
#include "host/resources/requests/Request.h"

#include "engine/core/EngineLog.h"

namespace gamehost {

void Request::Load() {
    Fail("Load function not implement, asset:" + Name);
}

void Request::Unload() {
    // Without an asset the state stays as it is, so a failed request remains `Loaded` and done.
    if (std::exchange(asset, nullptr)) m_state = LoadState::Unload;
}

bool Request::Update() {
    if (checkRequires()) {
        EngineLog::Info("UpdateRequires{0}", Name);
        DropDestroyedHolders();
    }
    if (!IsDone()) Advance();
    return !IsDone();
}

void Request::Fail(std::string error) {
    m_error = std::move(error);
    m_state = LoadState::Loaded;
}

void Request::Finish(Handle<Object> loaded, std::string_view errorFormat, std::string_view detail) {
    asset = std::move(loaded);
    m_state = LoadState::Loaded;
    if (!asset) Fail(Format(errorFormat, Name, detail));
}

}  // namespace gamehost
