#pragma once

#include <string>

namespace gamehost {

/// How much of the game this installation holds, by "mini_client.json". Main thread only.
class MiniClientUtil {
public:
    static constexpr int kCompleteMiniClient = 3;
    static constexpr int kFullInstallation = 4;

    /// One of the constants; 0 or 1 for a mini client that lacks resources; negative for a bad file.
    static int ClientMiniState();
    static bool GetHasDownloadExpansiveFiles() { return ClientMiniState() > 2 && s_miniExpand > 0; }
    /// Sends the next question to the file again.
    static void Dispose() { s_miniState = -1, s_miniExpand = 0; }

private:
    static void Parse(const std::string& text);

    static inline int s_miniState = -1;
    static inline int s_miniExpand = 0;
};

}  // namespace gamehost
