#pragma once

#include <map>
#include <vector>

#include "base/Bytes.h"
#include "base/Result.h"

namespace gamehost {

/// The layout of an integrity package: the files' data, then an index (a JSON object of name: [offset, size]),
/// then the length of that index in four little-endian bytes. Pure; every failure is a malformed input.
class IntegrityPackage {
public:
    struct Part {
        std::int64_t offset = 0;
        std::int64_t size = 0;

        std::int64_t Last() const { return offset + size - 1; }
    };

    static constexpr std::int64_t kMaxIndexSize = 64 << 20;

    /// Little-endian. Further bytes are added on in the same way, and the sum wraps.
    static int ToInt(ByteView bytes);

    // The steps of reading a package of `length` bytes, each taking the bytes of the part before.
    static Result<Part> LocateTail(std::int64_t length);
    static Result<Part> LocateIndex(std::int64_t length, ByteView tail);
    /// Every file must lie before the index.
    static Result<IntegrityPackage> ParseIndex(const Part& index, ByteView text);

    /// A JSON array of texts.
    static Result<std::vector<std::string>> ParseNames(std::string_view text);

    Result<Part> Find(const std::string& name) const;

private:
    std::map<std::string, Part> m_files;
};

}  // namespace gamehost
