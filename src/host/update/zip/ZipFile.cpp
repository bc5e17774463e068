#include "host/update/zip/ZipFile.h"

#include <algorithm>
#include <cstdlib>

#include <zip.h>

#include "base/Files.h"
#include "base/Owned.h"
#include "base/ScopeExit.h"
#include "base/Text.h"
#include "host/update/zip/PathUtil.h"

namespace gamehost {
namespace {

using Names = ziplib::PathUtil;

constexpr std::size_t kStep = 128 << 10;
/// The end record alone. The library would rather have no file than an empty archive.
constexpr std::array<std::uint8_t, 22> kEmptyArchive = {'P', 'K', 5, 6};

/// Owns a copy of the bytes.
zip_source* SourceOf(ByteView bytes) {
    auto* copy = static_cast<std::uint8_t*>(std::malloc(bytes.size() + 1));
    if (!copy) throw std::bad_alloc();
    std::ranges::copy(bytes, copy);
    return zip_source_buffer_create(copy, bytes.size(), 1, nullptr);
}

bool LiesIn(std::string_view name, std::string_view path) {
    if (path.empty() || path == "/" || path == "." || name == path) return true;
    const auto separates = [](char c) { return c == '/' || c == '\\'; };
    return name.starts_with(path) && (separates(path.back()) || separates(name[path.size()]));
}

Status CheckName(std::string_view name) {
    if (name.empty() || !Names::CheckAndNormalizeFileName(name))
        return Fail("{0} cannot name an entry", Quoted(name));
    return {};
}

}  // namespace

// Opening

Result<ZipFile> ZipFile::Open(const fs::path& path, bool autoCreate) {
    if (autoCreate && !FileExists(path)) {
        if (const Status made = ReplaceFile(path, kEmptyArchive); !made) return Failure{made.Reason()};
    }
    ZipFile file;
    file.m_path = path;
    if (const Status opened = file.AttachPath(); !opened) return Failure{opened.Reason()};
    return file;
}

Result<ZipFile> ZipFile::Open(ByteView fileBytes) {
    ZipFile file;
    file.m_memory = {SourceOf(fileBytes), zip_source_free};
    const Status opened = fileBytes.empty() ? Fail("Not a zip archive") : file.Attach(file.m_memory.get());
    if (!opened) return Failure{opened.Reason()};
    return file;
}

Result<ZipFile> ZipFile::Open(const File& stream) {
    // By its descriptor's name, so that the archive gets a position of its own.
    FILE* reader = std::fopen(Format("/proc/self/fd/{0}", stream.Descriptor()).c_str(), "rbe");
    if (!reader) return Fail("{0}: cannot be read", stream.Path());
    const Source source(zip_source_filep_create(reader, 0, -1, nullptr), zip_source_free);
    ZipFile file;
    if (const Status opened = file.Attach(source.get()); !opened) return Failure{opened.Reason()};
    return file;
}

Status ZipFile::AttachPath() {
    const auto file = File::OpenForReading(m_path);
    if (!file) return Failure{file.Reason()};
    // The library takes a file of no bytes for an empty archive, but it is a download that never began.
    if (file->Size() == 0) return Fail("{0}: Not a zip archive", m_path);
    const Source source(zip_source_file_create(m_path.c_str(), 0, -1, nullptr), zip_source_free);
    const Status opened = Attach(source.get());
    return opened ? Status() : Fail("{0}: {1}", m_path, opened.Reason());
}

Status ZipFile::Attach(zip_source* source) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit release([&] { zip_error_fini(&error); });
    m_archive = {zip_open_from_source(source, 0, &error), zip_discard};
    if (!m_archive) return Failure{zip_error_strerror(&error)};
    zip_source_keep(source);
    return {};
}

// Finding

std::int64_t ZipFile::Count() const {
    return m_archive ? zip_get_num_entries(m_archive.get(), 0) : 0;
}

ZipEntryInfo ZipFile::operator[](std::int64_t index) const {
    zip_stat_t stat;
    if (index < 0 || index >= Count() || zip_stat_index(m_archive.get(), index, ZIP_FL_ENC_RAW, &stat) != 0)
        return {};
    const char* comment = zip_file_get_comment(m_archive.get(), index, nullptr, ZIP_FL_ENC_RAW);
    return {.Name = stat.name,
            .RawSize = stat.valid & ZIP_STAT_SIZE ? static_cast<std::int64_t>(stat.size) : -1,
            .Size = stat.valid & ZIP_STAT_COMP_SIZE ? static_cast<std::int64_t>(stat.comp_size) : -1,
            .Comment = comment ? comment : "",
            .ModifiedTime = stat.mtime,
            .Index = index};
}

std::int64_t ZipFile::Find(std::string_view name) const {
    if (!m_archive) return -1;
    const std::string text(name);
    const std::int64_t exact = zip_name_locate(m_archive.get(), text.c_str(), 0);
    return exact >= 0 ? exact : zip_name_locate(m_archive.get(), text.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW);
}

std::optional<ZipEntryInfo> ZipFile::FindInfo(const OptionalText& name) const {
    const std::int64_t index = name ? Find(*name) : -1;
    return index >= 0 ? std::optional((*this)[index]) : std::nullopt;
}

std::optional<ZipEntryInfo> ZipFile::GetFileInfo(std::string_view fileName) const {
    return FindInfo(Names::CheckAndNormalizeFileName(fileName));
}

std::optional<ZipEntryInfo> ZipFile::GetPathInfo(std::string_view path) const {
    return FindInfo(Names::CheckAndNormalizePathName(path));
}

bool ZipFile::ExistFile(std::string_view name) const {
    return GetFileInfo(name).value_or(ZipEntryInfo()).IsFile();
}

bool ZipFile::ExistDirectory(std::string_view path) const {
    return GetPathInfo(path).value_or(ZipEntryInfo()).IsDirectory();
}

void ZipFile::ListFile(std::string_view path, const std::function<void(const ZipEntryInfo&)>& callbackFunc) const {
    for (std::int64_t index = 0; index < Count(); ++index)
        if (const ZipEntryInfo entry = (*this)[index]; LiesIn(entry.Name, path)) callbackFunc(entry);
}

std::vector<std::string> ZipFile::ListFile(std::string_view path, std::string_view format) const {
    std::vector<std::string> names;
    ListFile(path, [&](const ZipEntryInfo& entry) {
        if (Split(entry.Name, '.').back() == format) names.push_back(entry.Name);
    });
    return names;
}

// Reading

Result<Bytes> ZipFile::ReadFile(std::int64_t index) const {
    Bytes bytes;
    const Status read = Read(index, [&](ByteView piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return Status();
    });
    if (!read) return Failure{read.Reason()};
    return bytes;
}

Result<Bytes> ZipFile::ReadFile(std::string_view fileName) const {
    return ReadFile(GetFileInfo(fileName).value_or(ZipEntryInfo()).Index);
}

Status ZipFile::ExportFile(std::int64_t index, File& stream) const {
    return Read(index, [&](ByteView piece) { return stream.Write(piece); });
}

Status ZipFile::ExportFile(std::string_view fileName, File& stream) const {
    return ExportFile(Find(fileName), stream);
}

Status ZipFile::Read(std::int64_t index, const std::function<Status(ByteView)>& take) const {
    const ZipEntryInfo entry = (*this)[index];
    if (entry.Index < 0) return Fail("No such entry");
    const Owned<zip_file_t, zip_fclose> data(zip_fopen_index(m_archive.get(), index, 0));
    if (!data) return Fail("{0}: {1}", entry.Name, zip_strerror(m_archive.get()));

    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kStep);
    std::int64_t left = entry.RawSize;
    while (const std::int64_t count = zip_fread(data.get(), buffer.get(), kStep)) {
        if (count < 0) return Fail("{0}: {1}", entry.Name, zip_file_strerror(data.get()));
        if (count > left) return Fail("{0}: Longer than the archive says", entry.Name);
        if (Status taken = take({buffer.get(), static_cast<std::size_t>(count)}); !taken) return taken;
        left -= count;
    }
    return {};
}

// Changing

Status ZipFile::WriteFile(std::string_view fileName, ByteView fileBytes) {
    if (Status valid = CheckName(fileName); !valid) return valid;
    const auto old = GetFileInfo(fileName);
    return Change([&] { return Add(old ? old->Name : fileName, SourceOf(fileBytes)); });
}

Status ZipFile::WriteFile(std::string_view fileName, std::string_view fileContent) {
    return WriteFile(fileName, AsBytes(fileContent));
}

Status ZipFile::WriteFiles(const std::vector<std::pair<std::string, fs::path>>& files) {
    for (const auto& file : files)
        if (Status valid = CheckName(file.first); !valid) return valid;
    return Change([&] {
        return std::ranges::all_of(files, [&](const auto& file) {
            return Add(file.first, zip_source_file(m_archive.get(), file.second.c_str(), 0, -1));
        });
    });
}

Status ZipFile::DeleteFile(std::string_view fileName) {
    const auto entry = GetFileInfo(fileName);
    if (!entry) return Fail("No such entry");
    return Change([&] { return zip_delete(m_archive.get(), entry->Index) == 0; });
}

Status ZipFile::AssureDirectory(std::string_view dirPath) {
    const OptionalText checked = Names::CheckAndNormalizePathName(dirPath);
    if (!checked) return Fail("{0} cannot name a folder", Quoted(dirPath));
    const std::string path = Replace(*checked, "\\", "/");
    return Change([&] {
        for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            const std::string level = path.substr(0, slash + 1);
            if (Find(level) < 0 && zip_dir_add(m_archive.get(), level.c_str(), 0) < 0) return false;
        }
        return true;
    });
}

Status ZipFile::DeleteDirectory(std::string_view) {
    return Fail("Zip文件夹不支持删除目录操作。");
}

bool ZipFile::Add(std::string_view name, zip_source* data) {
    if (data && zip_file_add(m_archive.get(), std::string(name).c_str(), data, ZIP_FL_OVERWRITE) >= 0) return true;
    zip_source_free(data);
    return false;
}

Status ZipFile::Change(const std::function<bool()>& edit) {
    if (!m_archive || (m_path.empty() && !m_memory)) return Fail("The archive cannot be changed");
    const bool edited = edit();
    zip* archive = m_archive.release();
    if (!edited || zip_close(archive) != 0) {
        const Failure failure{zip_strerror(archive)};
        zip_unchange_all(archive);
        m_archive.reset(archive);
        return failure;
    }

    if (m_memory) return Attach(m_memory.get());
    auto reopened = Open(m_path, true);
    if (!reopened) return Failure{reopened.Reason()};
    *this = std::move(*reopened);
    return {};
}

}  // namespace gamehost
