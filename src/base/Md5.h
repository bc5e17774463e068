#pragma once

#include <filesystem>
#include <memory>

#include "base/Bytes.h"
#include "base/Result.h"

struct evp_md_ctx_st;

namespace gamehost {

/// MD5 sums, as 32 lower-case hexadecimal digits. They find damage, not forgery.
class Md5 {
public:
    static std::string Of(ByteView bytes);
    static std::string Of(std::string_view text) { return Of(AsBytes(text)); }
    /// Reads in pieces, so the size of the file does not matter.
    static Result<std::string> OfFile(const std::filesystem::path& path);

    Md5();
    void Add(ByteView bytes);
    std::string Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

}  // namespace gamehost
