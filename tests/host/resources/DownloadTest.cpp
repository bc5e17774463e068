/*
 * Checks downloads against a local HTTP server: that a stopped routine leaves its file alone, and
 * that a piece cut from a larger file is installed only if it is intact. A Runner component
 * carries the routines while the tests step the frames.
 */
#include <future>

#include <gmock/gmock.h>

#include "base/Md5.h"
#include "engine/core/Folders.h"
#include "engine/scene/Behaviour.h"
#include "host/resources/download/ResDownloadTask.h"
#include "support/Frames.h"
#include "support/HttpServer.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

struct Runner : Behaviour {};

class Download : public testing::Test {
protected:
    Download() { Folders::Persistent = folder.Path(); }
    // Shutting down here ends the routines while the server and the folder, destroyed after this
    // body, still exist.
    ~Download() override { MainLoop::Shutdown(); }

    TempFolder folder;
    HttpServer server;
    Handle<Runner> runner = SceneObject::New("runner")->AddComponent<Runner>();
};

TEST_F(Download, EndingTheRoutineStopsItsReader) {
    std::promise<void> hungUp;
    server.On("/endless", [&](const HttpServer::Call& call) {
        // The promised length keeps the client reading; the loop ends when a write fails because
        // the client hung up.
        call.Write("HTTP/1.0 200 OK\r\nContent-Length: 2000000000\r\n\r\n");
        if (call.method == "HEAD") return;
        while (call.Write("x")) continue;
        hungUp.set_value();
    });
    HttpDownLoad loader;
    runner->StartRoutine(loader.Start(server.Url("/endless"), folder / "file", [](bool, int) { FAIL(); }, {}));
    while (loader.Progress() == 0) StepFrames();

    runner->DestroyNow();
    const auto size = fs::file_size(folder / "file");
    // Waiting for the hang-up and two more frames gives a late write time to show.
    hungUp.get_future().wait();
    StepFrames(2);
    EXPECT_EQ(fs::file_size(folder / "file"), size);
}

TEST_F(Download, ABackupBundleIsInstalledOnlyWhenItsHashIsRight) {
    server.Serve("/all", "0123456789");
    // Offset 2 and length 3 select "234". The short case has the right hash for the two bytes that
    // exist, so its length must reject it.
    const std::tuple<std::string, CombineAbInfo, bool> cases[] = {
        {"good", {2, 3, Md5::Of("234")}, true},
        {"damaged", {2, 3, Md5::Of("other")}, false},
        {"short", {8, 3, Md5::Of("89")}, false},
        {"../escaped", {2, 3, Md5::Of("234")}, false},
    };
    for (const auto& [name, info, installed] : cases) {
        ResDownloadTask task;
        const auto routine = runner->StartRoutine(task.Start(name, folder / "saved", server.Url("/all"), info));
        while (routine.IsRunning()) StepFrames();
        EXPECT_TRUE(task.IsDone == installed && task.IsError != installed) << name;
        EXPECT_EQ(ReadText(folder / "Bundle" / name).ValueOr(""), installed ? "234" : "") << name;
    }
}

}  // namespace
}  // namespace gamehost::test
