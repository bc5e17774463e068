#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace gamehost {

class CanvasScaler;
enum class RenderMode;

/// Where this build takes its content from, and a few design-time switches.
class Config : public Behaviour {
public:
    static Handle<Config> Instance() { return s_instance; }

    /// False only for a content folder with the development setting "scripts_from_disk".
    static bool LuaUseAssetbundle();
    static bool ResUseAssetbundle() { return true; }
    static bool EnableAutoUpdate() { return true; }

    static Rect SetViewportRect(float x, float y, float width, float height) { return {x, y, width, height}; }
    /// 3 is the world, 2 a camera, and any other number the overlay.
    static RenderMode GetRenderMode(int mode);
    static void SetReferenceResolution(CanvasScaler& camerascaler, float width, float height);
    static std::string GetDeviceUID();

    // Kept for scripts and tools; the host does not read them.
    bool LuaUseAssetbundleInEditor = false;
    bool ResUseAssetbundleInEditor = false;
    bool AutoUpdateInEditor = false;

    bool EnableNetworkLog = false;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { s_instance = this; }

    static inline Handle<Config> s_instance;
};

}  // namespace gamehost
