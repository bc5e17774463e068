#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/File.h"
#include "host/update/zip/ZipEntryInfo.h"

struct zip;
struct zip_source;

namespace gamehost {

/// A zip archive used like a small file system, by one thread at a time. Names are found in any letter case. Every
/// change is committed before its call returns. A name that `ziplib::PathUtil` refuses finds and changes nothing.
class ZipFile {
public:
    /// With `autoCreate`, a missing file becomes an empty archive.
    static Result<ZipFile> Open(const fs::path& path, bool autoCreate = false);
    /// Works on a copy in memory.
    static Result<ZipFile> Open(ByteView fileBytes);
    /// For reading only. The file may be closed afterwards.
    static Result<ZipFile> Open(const File& stream);

    /// Closes the archive, which then has no entries.
    void Dispose() { m_archive.reset(); }
    /// Whether it was ever opened, which holds for every instance.
    bool IsOpen() const { return true; }
    /// Empty for an archive in memory.
    const fs::path& Name() const { return m_path; }
    std::int64_t Count() const;
    /// Neither a file nor a folder when there is no such entry.
    ZipEntryInfo operator[](std::int64_t index) const;

    // A missing entry is a failure, and so is one whose data is damaged or longer than the archive says.
    Result<Bytes> ReadFile(std::int64_t index) const;
    Result<Bytes> ReadFile(std::string_view fileName) const;
    Status ExportFile(std::int64_t index, File& stream) const;
    /// The one lookup that takes any name.
    Status ExportFile(std::string_view fileName, File& stream) const;

    std::optional<ZipEntryInfo> GetFileInfo(std::string_view fileName) const;
    std::optional<ZipEntryInfo> GetPathInfo(std::string_view path) const;
    bool ExistFile(std::string_view name) const;
    bool ExistDirectory(std::string_view path) const;

    /// Every entry at or below `path`, in archive order; all of them for "", "/" and ".".
    void ListFile(std::string_view path, const std::function<void(const ZipEntryInfo&)>& callbackFunc) const;
    /// The names of those whose text after the last "." is `format`.
    std::vector<std::string> ListFile(std::string_view path, std::string_view format) const;

    /// Adds the entry or replaces it.
    Status WriteFile(std::string_view fileName, ByteView fileBytes);
    Status WriteFile(std::string_view fileName, std::string_view fileContent);
    /// Pairs of an entry name and the file that it is read from, in one commit. Entries keep their file's time.
    Status WriteFiles(const std::vector<std::pair<std::string, fs::path>>& files);
    Status DeleteFile(std::string_view fileName);
    /// Adds a folder entry for every level.
    Status AssureDirectory(std::string_view dirPath);
    /// Not supported: always fails.
    Status DeleteDirectory(std::string_view path);

private:
    using Source = std::unique_ptr<zip_source, void (*)(zip_source*)>;

    ZipFile() = default;
    /// The archive takes a share of the source.
    Status Attach(zip_source* source);
    Status AttachPath();
    /// Runs the edits and commits them. After a failure the archive is as it was.
    Status Change(const std::function<bool()>& edit);
    bool Add(std::string_view name, zip_source* data);

    std::int64_t Find(std::string_view name) const;
    std::optional<ZipEntryInfo> FindInfo(const OptionalText& name) const;
    Status Read(std::int64_t index, const std::function<Status(ByteView)>& take) const;

    fs::path m_path;
    /// Only for an archive in memory, which lives in it between commits.
    Source m_memory{nullptr, nullptr};
    std::unique_ptr<zip, void (*)(zip*)> m_archive{nullptr, nullptr};
};

}  // namespace gamehost
