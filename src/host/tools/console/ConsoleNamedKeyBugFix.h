#pragma once

#include "engine/gui/GuiBehaviour.h"

namespace gamehost {

/// Lays out, in every GUI pass, an empty field of no size named after its object's instance id, so that the GUI
/// always has a named field beside the console's.
class ConsoleNamedKeyBugFix final : public GuiBehaviour {
private:
    void OnGui() override;
};

}  // namespace gamehost
