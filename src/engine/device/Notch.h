#pragma once

#include "engine/core/Math.h"

namespace gamehost {

/// The cut-out in the phone's screen: at the top in portrait, at the left in landscape.
class Notch {
public:
    /// The Java library that tells of it.
    static constexpr std::string_view kLibraryClass = "com.tovix.screen.FullScreenTools";

    /// In pixels: the device file's "notch_height", or 0. Any thread.
    static int Height();
    /// The part of the screen that it leaves free.
    static Rect SafeArea();
};

}  // namespace gamehost
