#include "app/pack/WriteZip.h"

#include <zip.h>

#include "base/Owned.h"

namespace gamehost {

void WriteZip(const fs::path& path, const ZipEntries& entries, Compression compression) {
    constexpr zip_uint16_t kFirstDosDate = 0x21;
    constexpr zip_uint32_t kLevel = 6;
    const zip_int32_t method = compression == Compression::None ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    Owned<zip_t, zip_discard> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    if (!archive) throw Error("{0}: cannot be written", path);
    const auto check = [&](bool done) {
        if (!done) throw Error("{0}: {1}", path, zip_strerror(archive.get()));
    };

    for (const auto& [name, file] : entries) {
        zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
        check(source != nullptr);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) zip_source_free(source);
        check(index >= 0 && zip_set_file_compression(archive.get(), index, method, kLevel) == 0 &&
              zip_file_set_dostime(archive.get(), index, 0, kFirstDosDate, 0) == 0);
    }
    check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();
}

}  // namespace gamehost
