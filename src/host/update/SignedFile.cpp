#include "host/update/SignedFile.h"

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/mman.h>

#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Owned.h"
#include "base/ScopeExit.h"
#include "engine/core/Settings.h"

namespace gamehost {
namespace {

constexpr std::size_t kSignatureSize = 64;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

Result<Key> ReadKey() {
    const Bytes encoded = FromBase64(Settings::Get("update_public_key")).value_or(Bytes());
    const std::uint8_t* cursor = encoded.data();
    Key key(cursor ? d2i_PUBKEY(nullptr, &cursor, std::ssize(encoded)) : nullptr);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return Fail("the setting update_public_key holds no Ed25519 key");
    return key;
}

Result<Bytes> ReadSignature(const fs::path& path) {
    const auto file = File::OpenForReading(path);
    if (!file) return Failure{file.Reason()};
    if (file->Size() != kSignatureSize) return Fail("{0}: Not an Ed25519 signature", path);
    return file->ReadAt(0, kSignatureSize);
}

/// Ed25519 takes its message in one piece, so the file is mapped rather than read.
bool IsSigned(const File& file, ByteView signature, EVP_PKEY& key) {
    const std::size_t size = file.Size();
    void* content = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
    if (content == MAP_FAILED) return false;
    const ScopeExit unmap([&] { munmap(content, size); });

    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, &key) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                            static_cast<const std::uint8_t*>(content), size) == 1;
}

}  // namespace

fs::path SignedFile::SignatureOf(const fs::path& file) {
    return file.native() + ".sig";
}

Status SignedFile::CopyVerified(const fs::path& file, const fs::path& target) {
    const auto key = ReadKey();
    if (!key) return Failure{key.Reason()};
    const auto signature = ReadSignature(SignatureOf(file));
    if (!signature) return Failure{signature.Reason()};
    const auto source = File::OpenForReading(file);
    if (!source) return Failure{source.Reason()};

    return ReplaceFile(target, [&](File& copy) -> Status {
        if (Status copied = copy.WriteFrom(*source); !copied) return copied;
        return IsSigned(copy, *signature, **key) ? Status() : Fail("{0}: The signature does not match", file);
    });
}

}  // namespace gamehost
