/*
 * Reads, replaces, lists and cleans up files by path, and checks names against a root folder. The
 * other replacing functions end in the first ReplaceFile, which writes a partial file, syncs it,
 * renames it and syncs the folder, in that order. The partial file's name carries the process
 * number, by which RemoveLeftovers tells an abandoned file from one still being written.
 * ContainedPath first has ContainedName check the name as text, then follows the links on the way.
 */
#include "base/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "base/Text.h"
#include "base/Utf.h"

namespace gamehost {
namespace {

const fs::file_time_type started = fs::file_time_type::clock::now();

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

Result<Bytes> ReadBytes(const fs::path& path) {
    const auto file = File::OpenForReading(path);
    if (!file) return Failure{file.Reason()};
    // A file that shrinks between the two calls can fail; of one that grows, only the first part
    // is read.
    return file->ReadAt(0, file->Size());
}

Result<std::string> ReadText(const fs::path& path) {
    const auto bytes = ReadBytes(path);
    if (!bytes) return Failure{bytes.Reason()};
    return std::string(SkipByteOrderMark(AsText(*bytes)));
}

Status ReplaceFile(const fs::path& path, const std::function<Status(File&)>& write) {
    static std::atomic<unsigned> serial;
    // The process number and the serial keep two replacements of one file from sharing a partial
    // file, and using the same folder keeps the rename within one file system.
    const fs::path beside = path.parent_path() / Format(".{0}-{1}.partial", ::getpid(), serial++);
    auto file = File::Create(beside);
    if (!file) return Failure{file.Reason()};

    Status status = write(*file);
    if (status) status = file->Sync();
    std::error_code error;
    if (status) fs::rename(beside, path, error);
    if (error) status = Fail("{0}: {1}", path, error.message());
    if (!status) {
        fs::remove(beside, error);
        return status;
    }
    return SyncFolder(path.parent_path());
}

Status ReplaceFile(const fs::path& path, ByteView content) {
    return ReplaceFile(path, [&](File& file) { return file.Write(content); });
}

Status ReplaceFile(const fs::path& path, std::string_view content) {
    return ReplaceFile(path, AsBytes(content));
}

Status CopyFile(const fs::path& source, const fs::path& target) {
    const auto file = File::OpenForReading(source);
    if (!file) return Failure{file.Reason()};
    // The source stays open throughout, so copying a file onto itself works too.
    return ReplaceFile(target, [&](File& copy) { return copy.WriteFrom(*file); });
}

namespace {

Status SyncThrough(const fs::path& path, int flags, int (*sync)(int)) {
    // A bare name such as "a.txt" has an empty parent path, which stands for the current folder.
    const int descriptor = ::open(path.empty() ? "." : path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) return Fail("{0}: {1}", path, std::strerror(errno));
    const bool synced = sync(descriptor) == 0;
    // Kept before close, which may set errno itself.
    const int error = errno;
    ::close(descriptor);
    if (!synced) return Fail("{0}: {1}", path, std::strerror(error));
    return {};
}

}  // namespace

Status SyncFolder(const fs::path& folder) {
    return SyncThrough(folder, O_RDONLY | O_DIRECTORY, ::fsync);
}

Status SyncFileSystem(const fs::path& path) {
    return SyncThrough(path, O_RDONLY, ::syncfs);
}

void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Named ".<process>-<serial>.partial", of a process that no longer runs. A process that starts as the
        // one before it did, as in a container, finds its own number on what was last written before it began.
        const std::string name = entry->path().filename();
        if (!name.starts_with('.') || !name.ends_with(".partial")) continue;
        const auto process = ParseNumber<pid_t>(Split(std::string_view(name).substr(1), '-')[0]);
        std::error_code ignored;
        // The name ".412-3.partial" gives 412. Signal 0 only asks whether that process exists:
        // ESRCH means it does not, while a refusal for lack of rights means it runs. Numbers of 0
        // or less would address process groups, so they are not asked about and count as left, as
        // does a name without a number.
        const bool left = !process || *process <= 0 ||
                          (*process == ::getpid() ? entry->last_write_time(ignored) < started
                                                  : ::kill(*process, 0) != 0 && errno == ESRCH);
        if (left) fs::remove(entry->path(), ignored);
    }
}

Result<std::vector<std::string>> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (FileExists(*entry)) names.push_back(entry->path().lexically_relative(folder));
    // An error ends the walk, and the names found so far are dropped rather than passed off as the
    // whole list.
    if (error) return Fail("{0}: {1}", folder, error.message());
    std::ranges::sort(names);
    return names;
}

std::optional<fs::path> ContainedPath(const fs::path& root, std::string_view name) {
    const auto relative = ContainedName(name);
    if (!relative) return std::nullopt;
    fs::path path = root;
    for (const std::string_view step : Split(*relative, '/')) {
        path /= step;
        std::error_code error;
        // A step that does not exist yet is no link and passes, so the name of a new file works.
        if (!fs::is_symlink(path, error)) continue;
        const fs::path target = fs::canonical(path, error);
        if (error) return std::nullopt;
        const fs::path realRoot = fs::canonical(root, error);
        // The root must be a prefix step by step, not letter by letter: below /srv/mods, a link to
        // /srv/mods2/a is refused. A link whose target is missing already failed above.
        if (error || std::ranges::mismatch(realRoot, target).in1 != realRoot.end()) return std::nullopt;
    }
    return path;
}

std::optional<std::string> ContainedName(std::string_view name) {
    const std::string relative = Replace(name, "\\", "/");
    if (relative.starts_with('/') || relative.find('\0') != std::string::npos) return std::nullopt;
    std::string steps;
    for (const std::string_view step : Split(relative, '/')) {
        // Refused even where it would stay inside, as in "a/../b".
        if (step == "..") return std::nullopt;
        // Dropping these gives one spelling: "ui\.\\a.png" becomes "ui/a.png".
        if (step.empty() || step == ".") continue;
        if (!steps.empty()) steps += '/';
        steps += step;
    }
    if (steps.empty()) return std::nullopt;
    return steps;
}

}  // namespace gamehost
