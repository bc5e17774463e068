#pragma once

#include "engine/scene/Behaviour.h"
#include "host/sdk/TextCallback.h"

namespace gamehost {

/// Hands the link with which the app was opened to a script, when the app comes to the foreground. The link waits
/// for as long as there is no callback, or only one of a closed script state.
class DeepLinkManager : public Behaviour {
public:
    static constexpr std::string_view GAMEOBJECT = "DeepLinkManager";

    static Handle<DeepLinkManager> Instance() { return s_instance; }
    static void Init();
    static void SetCallback(TextCallback callback) { s_callback = std::move(callback); }

    /// Gives the link once; otherwise the empty text.
    static std::string RecvAndroidDL();
    static std::string GetUrl() { return {}; }

    void OnRecvNotify(const OptionalText& url);

    void ListMethods(Methods& methods) override;

private:
    void OnPause(bool paused) override {
        if (!paused) CheckForLink();
    }
    void OnFocus(bool focused) override {
        if (focused) CheckForLink();
    }
    void CheckForLink();

    static inline Handle<DeepLinkManager> s_instance;
    static inline TextCallback s_callback;
};

}  // namespace gamehost
