#include "host/update/zip/CompressUtil.h"

#define ZLIB_CONST
#include <zlib.h>

#include "base/Files.h"
#include "base/Process.h"
#include "base/ScopeExit.h"
#include "engine/core/Folders.h"
#include "host/core/DebugLoggerEx.h"
#include "host/update/zip/ZipFile.h"

namespace gamehost {
namespace {

/// The largest window, with the gzip head and tail.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

/// Feeds all of the input to `step`, which is `deflate` or `inflate`.
Result<Bytes> Pump(z_stream& stream, ByteView input, int (*step)(z_stream*, int), int flush) {
    if (!std::in_range<uInt>(input.size())) return Fail("Too large for one gzip stream");
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, 16 << 10> chunk;
    for (int code = Z_OK; code != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        code = step(&stream, flush);
        if (code != Z_OK && code != Z_STREAM_END) return Fail("Not a whole gzip stream: {0}", zError(code));
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
    return output;
}

Status Convert(const fs::path& source, const fs::path& target, Result<Bytes> (*convert)(ByteView)) {
    const auto input = ReadBytes(source);
    const auto output = input ? convert(*input) : input;
    return output ? ReplaceFile(target, *output) : Failure{output.Reason()};
}

}  // namespace

Result<Bytes> CompressUtil::Encode(ByteView content) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const ScopeExit end([&] { deflateEnd(&stream); });
    return Pump(stream, content, deflate, Z_FINISH);
}

Result<Bytes> CompressUtil::Decode(ByteView content) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    const ScopeExit end([&] { inflateEnd(&stream); });
    return Pump(stream, content, inflate, Z_NO_FLUSH);
}

Status CompressUtil::Encode(const fs::path& sourceFile, const fs::path& destFile) {
    return Convert(sourceFile, destFile, Encode);
}

Status CompressUtil::Decode(const fs::path& sourceFile, const fs::path& destFile) {
    return Convert(sourceFile, destFile, Decode);
}

Status CompressUtil::CompressAll(const fs::path& dir, const fs::path& output) {
    const auto names = ListFiles(dir);
    if (!names) return Failure{names.Reason()};
    std::vector<std::pair<std::string, fs::path>> files;
    for (const std::string& name : *names) files.emplace_back(name, dir / name);

    std::error_code reportedByOpen;
    fs::remove(output, reportedByOpen);
    auto archive = ZipFile::Open(output, true);
    return archive ? archive->WriteFiles(files) : Failure{archive.Reason()};
}

Status CompressUtil::CompressBy7z(const fs::path& dir, const fs::path& output) {
    const fs::path tool = Folders::Data / "../Build/compress_directory.bat";
    auto process = Process::Start({tool, dir, output}, {.capture = false});
    if (!process) return Failure{process.Reason()};
    if (const int status = process->Wait(); status != 0) return Fail("{0} ended with status {1}", tool, status);
    DebugLoggerEx::Log(Format("compress {0} to {1} finished.", dir, output));
    return {};
}

}  // namespace gamehost
