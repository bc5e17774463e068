/*
 * Times a download, an MD5 hash and an unzip by the host against curl, md5sum and unzip doing the
 * same work, and measures the memory that a download adds. The inputs are built once, on first
 * use, in one temporary folder, and output goes to its "out" subfolder, which is cleared between
 * timed rounds. Host work that runs as a routine is driven by stepping frames until it ends, while
 * the tools run as child processes that are waited for.
 */
#include <thread>

#include <sys/resource.h>

#include "Bench.h"
#include "engine/scene/Behaviour.h"
#include "host/update/Downloads.h"
#include "host/update/Unpacker.h"
#include "host/update/zip/CompressUtil.h"
#include "support/Frames.h"
#include "support/Nginx.h"

namespace gamehost::bench {
namespace {

struct Runner : Behaviour {};

// The first call comes while the input is being built, so the folder exists before the server in
// BigUrl and is destroyed after it.
const test::TempFolder& Folder() {
    static const test::TempFolder folder;
    return folder;
}

/// Of 512 MiB.
const fs::path& BigFile() {
    static const fs::path path = [] {
        File file = *File::Create(Folder() / "big");
        const Bytes piece(1 << 20, 'x');
        for (int i = 0; i < 512; ++i) file.Write(piece).OrThrow();
        return file.Path();
    }();
    return path;
}

std::string BigUrl() {
    static const test::Nginx nginx(BigFile().parent_path());
    return nginx.Url("/big");
}

/// Of 5,000 files of about 4 KiB.
const fs::path& Archive() {
    static const fs::path path = [] {
        for (int i = 0; i < 5000; ++i) {
            std::string text;
            // Sizes vary with i: file 0 holds 500 lines of "0", 1,000 bytes, while file 4999 ends
            // with 4999 * 499 = 2494501.
            for (int line = 0; line < 500; ++line) text += Format("{0}\n", i * line);
            // Spreads the files over 50 subfolders of 100 each; file 123 becomes files/23/123.
            ReplaceFile(Folder() / Format("files/{0}/{1}", i % 50, i), text).OrThrow();
        }
        CompressUtil::CompressAll(Folder() / "files", Folder() / "files.zip").OrThrow();
        return Folder() / "files.zip";
    }();
    return path;
}

/// At 1,000 frames a second.
void RunToEnd(Routine routine) {
    static const auto runner = SceneObject::New("runner")->AddComponent<Runner>();
    // Each pass sleeps for at least a millisecond before it steps, so a routine that needs 50
    // frames takes at least 50 ms of the measured time.
    for (const auto handle = runner->StartRoutine(std::move(routine)); handle.IsRunning(); test::StepFrames())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void RunTool(const std::vector<std::string>& command) {
    if (Process::Start(command)->Wait() != 0) throw Error("{0} failed", command[0]);
}

void Check(bool success) {
    if (!success) throw Error("the work failed");
}

/// Times `Work` on the input, each time with an empty folder for its output.
template <auto Input, auto Work>
void Timed(benchmark::State& state) {
    // Fetched before the loop, so building the file or starting the server is not timed.
    const std::string input = Input();
    for (auto _ : state) {
        Work(input, Folder() / "out");
        // The clean-up stays out of the measurement. Removing a path that does not exist is no
        // error, which the hashes rely on, as they write nothing.
        state.PauseTiming();
        fs::remove_all(Folder() / "out");
        fs::remove(Folder() / "files.tmp");
        state.ResumeTiming();
    }
}

void Download(const std::string& url, const fs::path& out) {
    RunToEnd(Downloads::Download(url, out / "big", [](bool success, int) { Check(success); }, {}));
}
void Curl(const std::string& url, const fs::path& out) {
    // "--fail" turns an HTTP error into a non-zero exit, which RunTool throws on, and
    // "--create-dirs" is needed because "out" is removed after each round.
    RunTool({"curl", "--silent", "--fail", "--noproxy", "*", "--create-dirs", "--output", out / "big", url});
}
void Hash(const std::string& file, const fs::path&) {
    Check(Downloads::GetFileMD5(file).has_value());
}
void Md5sum(const std::string& file, const fs::path&) {
    RunTool({"md5sum", file});
}
void Unpack(const std::string& archive, const fs::path& out) {
    RunToEnd(Unpacker::InThread(archive, out, Check, {}));
}
void Unzip(const std::string& archive, const fs::path& out) {
    RunTool({"unzip", "-q", archive, "-d", out});
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 524288 becomes 512. It is a high-water mark that does not
    // fall when memory is freed.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double DownloadMemory() {
    // Must come before the first reading, so that whatever making the file and starting the server
    // adds to the peak is not counted as the download's.
    const std::string url = BigUrl();
    const double before = PeakMebibytes();
    Download(url, Folder() / "out");
    return PeakMebibytes() - before;
}

const Ratio download("Update: 512 MiB download / curl", 1.25, Timed<BigUrl, Download>, Timed<BigUrl, Curl>);
const Count memory("Update: MiB that a 512 MiB download adds to the peak memory", 16, DownloadMemory);
const Ratio hash("Update: GetFileMD5 of 512 MiB / md5sum", 1.1, Timed<BigFile, Hash>, Timed<BigFile, Md5sum>);
const Ratio unzip("Update: worker unzip of 5,000 files / unzip", 1.1, Timed<Archive, Unpack>,
                  Timed<Archive, Unzip>);

}  // namespace
}  // namespace gamehost::bench
