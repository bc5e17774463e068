#include "host/core/ClientAPI.h"

#include "engine/core/EngineLog.h"

namespace gamehost {

void ClientAPI::StartClientTime() {
    if (_clientTime) _clientTime->Start();
}

void ClientAPI::LogClientTime(std::string_view msg) {
    EngineLog::Warning("LogClientTime:{0}", msg);
}

}  // namespace gamehost
