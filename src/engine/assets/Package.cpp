/*
 * Holds the index of the one installed archive and answers lookups, listings and web requests from
 * it. Single names go through FindEntry, which puts the files folder in front; List matches its
 * prefix as given. Readers take no lock, so Open has to be done before other threads read.
 */
#include "engine/assets/Package.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Folders.h"

namespace gamehost {
namespace {

ZipIndex installed;

const ZipIndex::Entry* FindEntry(std::string_view name) {
    // Normalising lets "maps/./a.txt" find the entry "assets/maps/a.txt".
    return installed.Find(fs::path(Format("{0}{1}", Package::kFilesFolder, name)).lexically_normal().native());
}

Failure Missing(std::string_view name) {
    return Fail("{0} is not among the packaged files", name);
}

}  // namespace

Status Package::Open(const fs::path& archive) {
    auto index = ZipIndex::Open(archive);
    if (!index) return Failure{index.Reason()};
    // Nothing is replaced until the new index has opened, so a failure leaves the previous state.
    installed = std::move(*index);
    Folders::Data = archive;
    Folders::Packaged = archive.native() + "!/assets";
    return {};
}

bool Package::Contains(std::string_view name) {
    return FindEntry(name) != nullptr;
}

Result<Bytes> Package::Read(std::string_view name) {
    const auto* entry = FindEntry(name);
    return entry ? installed.Read(*entry) : Missing(name);
}

Result<FileRange> Package::Locate(std::string_view name) {
    const auto* entry = FindEntry(name);
    if (!entry) return Missing(name);
    return entry->IsStored() ? installed.Locate(*entry) : Fail("the packaged file {0} is compressed", name);
}

std::vector<std::string> Package::List(std::string_view folder) {
    const std::string prefix = Format("{0}{1}", kFilesFolder, folder);
    std::vector<std::string> names;
    for (const auto& entry : installed.Entries()) {
        // A name that ends in a slash is a zip's entry for a folder. For "maps/", the entry
        // "assets/maps/a/1.txt" is listed as "a/1.txt".
        if (entry.name.starts_with(prefix) && !entry.name.ends_with('/'))
            names.push_back(entry.name.substr(prefix.size()));
    }
    return names;
}

OptionalText Package::ReadHostFile(const std::string& name) {
    const auto* entry = FindEntry(std::string(kHostFolder) + name);
    if (!entry) return std::nullopt;
    const auto bytes = installed.Read(*entry);
    if (bytes) return std::string(AsText(*bytes));
    EngineLog::Error(bytes.Reason());
    return std::nullopt;
}

OptionalText Package::NameIn(std::string_view path) {
    // With Folders::Packaged empty, the first prefix would be a bare "/" and match every absolute
    // path.
    if (Folders::Packaged.empty()) return std::nullopt;
    for (const std::string& prefix : {Folders::Packaged.native() + "/", Folders::Data.native() + "/!assets/"})
        if (path.starts_with(prefix)) return std::string(path.substr(prefix.size()));
    return std::nullopt;
}

std::optional<HttpResponse> Package::Answer(const HttpRequest& request) {
    const OptionalText name = NameIn(request.url);
    if (!name || request.method != "GET") return std::nullopt;
    if (!Contains(*name)) return HttpResponse{.status = 404, .statusLine = "HTTP/1.1 404 Not Found"};
    auto bytes = Read(*name);
    if (!bytes) return HttpResponse{.networkError = bytes.Reason()};
    // Members are initialised in order, so the length is taken before the bytes are moved away.
    return HttpResponse{.status = 200, .contentLength = std::ssize(*bytes), .body = std::move(*bytes)};
}

}  // namespace gamehost
