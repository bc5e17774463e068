// Preloaded into the program, this kills it at its Nth change to the file system, N being KILL_AT_CHANGE. A write
// is first done by half. Counting up from 1 thus visits every state that a kill can leave on the disk.

#include <atomic>
#include <csignal>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsLastChange() {
    static std::atomic<long> left = std::strtol(std::getenv("KILL_AT_CHANGE"), nullptr, 10);
    return --left == 0;
}

template <class R, class... Args>
R CallOriginal(const char* name, Args... arguments) {
    return reinterpret_cast<R (*)(Args...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

template <class... Args>
int Change(const char* name, Args... arguments) {
    if (IsLastChange()) raise(SIGKILL);
    return CallOriginal<int>(name, arguments...);
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
    return Change("rename", from, to);
}

int remove(const char* path) noexcept {
    return Change("remove", path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
    return Change("unlinkat", folder, path, flags);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return Change("mkdir", path, mode);
}

ssize_t write(int descriptor, const void* data, size_t size) {
    struct stat status{};
    const bool isLast =
        descriptor > STDERR_FILENO && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && IsLastChange();
    const auto written = CallOriginal<ssize_t>("write", descriptor, data, isLast ? size / 2 : size);
    if (isLast) raise(SIGKILL);
    return written;
}
}
