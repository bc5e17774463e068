#pragma once

#include "host/ui/fit/AspectFitter.h"

namespace gamehost {

/// Keeps its object, such as a side bar, only on a squat screen. It decides once, at creation.
class ObAdapt final : public AspectFitter {
    void OnCreate() override {
        if (!IsScreenTooSquat()) Owner().SetActive(false);
    }
};

}  // namespace gamehost
