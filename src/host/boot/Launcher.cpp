#include "host/boot/Launcher.h"

#include <clocale>

#include "engine/scene/Scenes.h"
#include "engine/ui/dialogs/LogViewer.h"
#include "host/core/ClientAPI.h"

namespace gamehost {

void Launcher::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("GamePrefabPath", GamePrefabPath);
    fields("reporter", reporter);
}

void Launcher::OnCreate() {
    s_instance = this;
    // A script of the last boot may have chosen a locale. Setting one is not safe while workers run, so only then.
    if (std::string_view(std::setlocale(LC_NUMERIC, nullptr)) != "C") std::setlocale(LC_ALL, "C");
}

void Launcher::OnStart() {
    ClientAPI::LogClientTime("Launcher Start");
    StartStep(this);
}

void Launcher::Reboot() {
    if (!std::exchange(m_rebooting, true)) Scenes::Load(Scenes::NameAt(0));
}

}  // namespace gamehost
