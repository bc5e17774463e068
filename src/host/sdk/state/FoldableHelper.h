#pragma once

#include "base/Callback.h"
#include "engine/device/Java.h"

namespace gamehost {

enum class HingeOrientationStata { UNDEFINED = -1, HORIZONTAL, VERTICAL };
enum class FoldStata { UNDEFINED = -1, FLAT, HALF_OPEN };
enum class OcclusiionStata { UNDEFINED = -1, NONE, FULL };
enum class AutoRotateState { UNDEFINED = -1, ON, OFF };

/// The posture of a foldable phone, and the system's auto-rotate switch. It does nothing until `Init`. Main thread
/// only, and so are its events.
class FoldableHelper {
public:
    /// Raised at every report of the plug-in, also when nothing changed.
    static inline Action<> OnFoldableChangeEvent;
    static inline Action<> OnAutoRotationChangeEvent;

    /// Throws on a phone without the plug-in.
    static void Init();
    static void Start();
    static void Stop();
    static void CheckAutoRotationState();

    // Each logs an error until the first report has come.
    static HingeOrientationStata HingeOrientation() { return Checked(s_layout.hinge); }
    static FoldStata Fold() { return Checked(s_layout.fold); }
    static OcclusiionStata Occlusion() { return Checked(s_layout.occlusion); }
    static AutoRotateState AutoRotate() { return Checked(s_autoRotateState); }

private:
    struct Layout {
        HingeOrientationStata hinge;
        FoldStata fold;
        OcclusiionStata occlusion;
    };

    /// On a thread of the plug-in.
    static void OnChange(const JavaArguments& arguments);
    static void RefreshFoldableLayoutInfo(Layout layout);

    template <class State>
    static State Checked(State state) {
        return ComplainIfUnreported(), state;
    }
    static void ComplainIfUnreported();

    static inline Layout s_layout = {HingeOrientationStata::UNDEFINED, FoldStata::UNDEFINED,
                                     OcclusiionStata::UNDEFINED};
    static inline AutoRotateState s_autoRotateState = AutoRotateState::UNDEFINED;
    static inline bool s_dataInited = false;
    static inline JavaObject s_helper;
};

}  // namespace gamehost
