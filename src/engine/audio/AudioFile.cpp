/*
 * Opens sound files from the disk or the package, and turns JSON text into described fields,
 * passing failures back as results.
 */
#include "engine/audio/AudioFile.h"

#include "base/Json.h"
#include "engine/assets/Package.h"

namespace gamehost {

Result<FileRange> OpenAudioFile(const std::string& path) {
    return path.starts_with('/') ? FileRange::Open(path) : Package::Locate(path);
}

Result<std::string> ReadAudioText(const std::string& path) {
    const auto file = OpenAudioFile(path);
    const auto bytes = file ? file->Read(0, file->size) : Failure{file.Reason()};
    if (!bytes) return Failure{bytes.Reason()};
    return std::string(AsText(*bytes));
}

Status LoadAudioRecord(const Fields& fields, std::string_view text, const std::string& file) {
    const auto document = ParseJson(text, JsonDialect::Authored);
    if (!document) return Fail("{0}: {1}", file, document.Reason());
    // An Error thrown while the fields load ends here, because callers check a Status and do not
    // catch.
    try {
        fields.Load(DataNode(*document, DataSource{file}));
        return {};
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

}  // namespace gamehost
