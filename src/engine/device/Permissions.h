#pragma once

#include "engine/device/Java.h"

namespace gamehost {

/// Android's runtime permissions, by their full names.
class Permissions {
public:
    static bool IsGranted(std::string_view name) {
        return JavaObject::Activity().Call<int>("checkSelfPermission", name) == 0;
    }
    /// Asks the user, and does not wait for the answer.
    static void Request(std::string_view name) {
        JavaObject::Activity().Call("requestPermissions", std::vector<JavaValue>{name}, 0);
    }
};

}  // namespace gamehost
