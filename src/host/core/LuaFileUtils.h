#pragma once

#include <functional>
#include <vector>

#include "base/Bytes.h"
#include "base/Format.h"

namespace gamehost {

/// Finds scripts by name: in asset bundles, or in development on disk.
class LuaFileUtils {
public:
    /// Gives the raw bytes of the text asset at a path. Filled by the wiring.
    static inline std::function<std::optional<Bytes>(const std::string& path)> ReadTextAsset;

    virtual ~LuaFileUtils() = default;

    /// Nothing when there is no such script.
    virtual std::optional<Bytes> ReadFile(const std::string& fileName);
    /// The places where `ReadFile` looks, for the error about a missing script.
    std::string FindFileError(const std::string& fileName) const;

    /// A pattern is a path with "?" for the script's name.
    void AddSearchPath(std::string pattern);
    OptionalText FindFile(std::string_view fileName) const;
    static std::string GetOSDir();

    /// Whether scripts come from bundles.
    bool beZip = false;

protected:
    static std::optional<Bytes> ReadZipFile(const std::string& fileName);
    /// The pattern with the script's name, without its ".lua", in place of "?".
    static std::string Fill(std::string_view pattern, std::string_view fileName);

    const std::vector<std::string>& SearchPaths() const { return m_searchPaths; }

private:
    std::vector<std::string> m_searchPaths;
};

}  // namespace gamehost
