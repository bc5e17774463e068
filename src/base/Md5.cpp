#include "base/Md5.h"

#include <algorithm>

#include <openssl/evp.h>

#include "base/Encoding.h"
#include "base/File.h"

namespace gamehost {

Md5::Md5() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!m_context || !EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
}

void Md5::Add(ByteView bytes) {
    EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size());
}

std::string Md5::Finish() {
    std::array<std::uint8_t, 16> digest{};
    EVP_DigestFinal_ex(m_context.get(), digest.data(), nullptr);
    return ToHex(digest);
}

std::string Md5::Of(ByteView bytes) {
    Md5 sum;
    sum.Add(bytes);
    return sum.Finish();
}

Result<std::string> Md5::OfFile(const fs::path& path) {
    const auto file = File::OpenForReading(path);
    if (!file) return Failure{file.Reason()};

    const std::uint64_t size = file->Size();
    Bytes buffer(std::min<std::uint64_t>(size, 128 << 10));
    Md5 sum;
    for (std::uint64_t offset = 0; offset < size; offset += buffer.size()) {
        const auto piece = std::span(buffer).first(std::min<std::uint64_t>(buffer.size(), size - offset));
        if (const Status read = file->ReadAt(offset, piece); !read) return Failure{read.Reason()};
        sum.Add(piece);
    }
    return sum.Finish();
}

}  // namespace gamehost
