#pragma once

#include <map>

#include "engine/scene/Behaviour.h"
#include "host/audio/CueSound.h"

namespace gamehost {

/// Hears the events of its object's clips, which call `Fire` with an event's name: it raises the script event
/// "EVT_ANIMATION" once for each argument listed for that name, and plays the sounds of that name.
class AnimationEventHelper : public Behaviour {
public:
    struct EvtInfo {
        std::string name;
        /// Handed to the script event.
        std::string arg;

        void Describe(Fields& fields) {
            fields("name", name);
            fields("arg", arg);
        }
    };

    /// A sound of an event, played as a `SoundTrigger` plays its entries.
    struct CueEffect : CueSound {
        std::string evtType;
        /// Not read.
        int evtTypeIndex = 0;

        void Describe(Fields& fields) {
            fields("evtType", evtType);
            fields("evtTypeIndex", evtTypeIndex);
            DescribeSound(fields);
        }
    };

    // The editor's flags, not read.
    bool showCueEffect = true;
    bool showEventInfo = true;
    std::vector<CueEffect> cueEffects;
    std::vector<EvtInfo> EventInfoList;
    /// Parallel to `EventInfoList`, for the editor.
    std::vector<std::string> EventNameList;
    std::vector<int> EventIndexList;

    /// Does nothing for a name that no entry of `EventInfoList` has.
    void Fire(const std::string& name);
    void Play(const CueEffect& entry, bool isDelay);
    /// Waits for the entry's delay and then plays it; the caller starts it.
    Routine PlayDelay(const CueEffect& entry);

    // The editor's. A position outside the lists is an error that changes nothing.
    EvtInfo& AddEventInfo();
    void RemoveEventInfo(int idx);
    CueEffect& AddCueEffect();
    void RemoveCueEffect(int idx);
    void MoveForwardCueEffect(int idx) { SwapCues(idx, std::int64_t{idx} - 1); }
    void MoveBackwardCueEffect(int idx) { SwapCues(idx, std::int64_t{idx} + 1); }

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;

protected:
    /// Builds the two maps from the lists.
    void OnCreate() override;

private:
    void SwapCues(std::int64_t a, std::int64_t b);

    /// Event name to its arguments in entry order.
    std::map<std::string, std::vector<std::string>, std::less<>> m_EventInfoDictionary;
    /// Event name to its sounds.
    std::map<std::string, std::vector<CueEffect>, std::less<>> EventCueEffectDictionary;
};

}  // namespace gamehost
