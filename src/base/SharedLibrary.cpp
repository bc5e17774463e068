#include "base/SharedLibrary.h"

#include <dlfcn.h>

#include "base/Error.h"
#include "base/Format.h"

namespace gamehost {

Result<SharedLibrary> SharedLibrary::Open(const std::string& name) {
    // Never closed, so a library's threads and its objects' destructors outlive no code of theirs.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Fail("cannot load {0}: {1}", name, dlerror());
    return SharedLibrary(handle, name);
}

SharedLibrary SharedLibrary::Program() {
    return SharedLibrary(dlopen(nullptr, RTLD_NOW), "the program");
}

std::filesystem::path SharedLibrary::ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

void* SharedLibrary::Find(const char* symbol) const {
    return dlsym(m_handle, symbol);
}

void* SharedLibrary::RequireSymbol(const char* name) const {
    if (void* symbol = Find(name)) return symbol;
    throw Error(Format("{0} has no function {1}", m_name, name));
}

}  // namespace gamehost
