#pragma once

#include "engine/audio/CueSheet.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

/// The loaded cue sheets, by name. They are dropped with the last root, so a reboot reads patched ones afresh.
class AudioRoot : public Behaviour {
public:
    /// Replaces a sheet of that name. One that cannot be loaded is logged, and changes nothing.
    static Result<std::shared_ptr<CueSheet>> AddCueSheet(const std::string& name, const std::string& path,
                                                         const OptionalText& bankPath);
    /// What is playing from it plays on.
    static void RemoveCueSheet(const std::string& name);
    static std::shared_ptr<CueSheet> GetCueSheet(const std::string& name);
    /// In order.
    static std::vector<std::string> CueSheetNames();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace gamehost
