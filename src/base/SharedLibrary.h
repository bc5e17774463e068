#pragma once

#include <filesystem>
#include <string>
#include <type_traits>

#include "base/Result.h"

namespace gamehost {

/// A shared object that the program opens when it first needs it, rather than at its start, and keeps to its end:
/// its code may run on threads it started, and in objects still alive at the exit. Any thread.
class SharedLibrary {
public:
    /// A bare name is looked for as the dynamic loader does, a path is taken as it is. Its symbols stay its own.
    static Result<SharedLibrary> Open(const std::string& name);
    /// The program itself and the libraries that it was linked with.
    static SharedLibrary Program();

    /// The folder of the running program, where the program's own shared objects lie beside it.
    static std::filesystem::path ProgramFolder();

    /// Nothing when the library has no such symbol.
    void* Find(const char* symbol) const;
    /// Throws when the library has no such function.
    template <class Function>
    Function* Require(const char* name) const {
        return reinterpret_cast<Function*>(RequireSymbol(name));
    }

    const std::string& Name() const { return m_name; }

private:
    SharedLibrary(void* handle, std::string name) : m_handle(handle), m_name(std::move(name)) {}
    void* RequireSymbol(const char* name) const;

    void* m_handle;
    std::string m_name;
};

/// For a stand-in of a function of a library that the program opens late, rather than at its start: the library's
/// function of the type of `Declared`, looked up at the first call and kept. The stand-ins of a library live in
/// one file, one for each function that the program calls, so that the link fails for one that is missing; the
/// file is compiled with hidden symbols, so the library's calls among its own functions never reach them.
template <auto& Declared>
auto* LateFunction(const SharedLibrary& library, const char* name) {
    static auto* const found = library.Require<std::remove_reference_t<decltype(Declared)>>(name);
    return found;
}

}  // namespace gamehost
