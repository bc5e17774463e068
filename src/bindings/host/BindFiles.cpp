#include "bindings/Bindings.h"
#include "host/resources/ApkFileReader.h"
#include "host/resources/PCAssetsEncryption.h"
#include "host/resources/StreamingAssetsHelper.h"

namespace gamehost {
namespace {

using ByteArray = lua::Convert<ByteView>::Array;

int ReadInto(Stream& stream, ByteArray buffer, unsigned offset, unsigned count) {
    if (offset > buffer.size() || count > buffer.size() - offset) throw Error("the buffer is too short");
    return static_cast<int>(stream.Read(buffer.subspan(offset, count)));
}

/// A byte array is unscrambled in place, and the very same one is given back.
lua::Value Decrypt(const lua::Value& data) {
    if (data.IsNil()) return data;
    if (data.Is<ByteArray>()) return PCAssetsEncryption::Decrypt(data.As<ByteArray>()), data;
    if (data.Is<std::string>()) return PCAssetsEncryption::Decrypt(data.As<std::string>());
    if (data.Is<Stream>()) return PCAssetsEncryption::Decrypt(*data.As<std::shared_ptr<Stream>>());
    throw Error("invalid arguments to method: PCAssetsEncryption.Decrypt");
}

void BindStreams(const Module& io) {
    io.Enum<SearchOption>("SearchOption");
    io.Enum<SeekOrigin>("SeekOrigin");

    io.Class<Stream>("Stream")
        // (bytes) A stream over those bytes in memory, at position 0.
        .Constructor<Bytes>()
        // (buffer, offset, count) Reads at most `count` bytes into the array from position `offset` from 0, and
        // gives how many it read, 0 at the end; an error when they do not fit.
        .Method<&ReadInto>("Read")
        // The next byte, from 0 to 255; -1 at the end.
        .Method<&Stream::ReadByte>("ReadByte")
        // The bytes from the position to the end, which it moves to.
        .Method<&Stream::ReadToEnd>("ReadToEnd")
        // (offset, origin) Moves the position by an offset in bytes from the beginning, the position or the end,
        // and gives the new one; before the beginning is an error.
        .Method<&Stream::Seek>("Seek")
        // Closes the stream; every later use is an error.
        .Method<&Stream::Close>("Close")
        // Where the next byte is read, in bytes from 0; it may lie past the end, and before the beginning is an
        // error.
        .Property<&Stream::Position, &Stream::SetPosition>("Position")
        // The number of bytes.
        .Getter<&Stream::Length>("Length");

    io.Class<StreamReader>("StreamReader")
        // (stream) Takes the rest of the stream as text, UTF-8 unless a byte-order mark says UTF-16 or UTF-32, and
        // closes it.
        .Constructor<Stream&>()
        // The next line without its "\n", "\r\n" or "\r"; nil at the end.
        .Method<&StreamReader::ReadLine>("ReadLine")
        // The text from here to the end.
        .Method<&StreamReader::ReadToEnd>("ReadToEnd")
        // Drops the text, after which the reader is at its end.
        .Method<&StreamReader::Close>("Close")
        // Whether all the text was read.
        .Getter<&StreamReader::EndOfStream>("EndOfStream");
}

void BindPathUtil(Module& globals) {
    globals
        .Class<PathUtil>("PathUtil")
        // A handle on the paths; all its members are of the class.
        .Constructor<>()
        // (path0, path1) The two paths joined by "/".
        .Method<&PathUtil::Combine>("Combine")
        // (path, overwrite) Makes the folder and those above it that are missing; with `overwrite`, one that
        // exists is first deleted with all it holds.
        .Method<&PathUtil::CheckAndCreateDirectory>("CheckAndCreateDirectory", Defaults(false))
        // (path) Makes the folder and those above it that are missing; an error when the file system refuses.
        .Method<&PathUtil::CreateDirectoryRecursively>("CreateDirectoryRecursively")
        // (path, level) The path without its last `level` steps; a path with too few is logged and given back as
        // it is.
        .Method<&PathUtil::GetParentPath>("GetParentPath", Defaults(1))
        // (base, full) The rest of the full path after the base and a "/"; empty for the base itself, and nil,
        // with an error logged, for a path that does not begin with it.
        .Method<&PathUtil::GetRelativePath>("GetRelativePath")
        // (path, exclusiveExt) The last step of the path, without the extension unless `exclusiveExt` is false.
        .Method<&PathUtil::GetFileName>("GetFileName", Defaults(true))
        // (path, pattern, option) The files in the folder, or in all below it, whose names fit the pattern ("*"
        // any run of characters, "?" one; "*.*" all), sorted, with "/" between steps.
        .Method<&PathUtil::GetFiles>("GetFiles")
        // (path, pattern, option) As `GetFiles`, in lower case.
        .Method<&PathUtil::GetFilesLower>("GetFilesLower")
        // (path) The folders right in the folder, sorted, with "/" between steps.
        .Method<&PathUtil::GetDirectories>("GetDirectories")
        // (sourceFile, destFile, overwrite) Copies a file, replacing the target in one step; without `overwrite`,
        // a target that exists is an error.
        .Method<&PathUtil::CopyFile>("CopyFile", Defaults(true))
        // (sourceFile, destFile, overwrite) Moves a file, making the target's folder and replacing the target in
        // one step; without `overwrite`, a target that exists means nothing moves. A folder is an error.
        .Method<&PathUtil::MoveFile>("MoveFile", Defaults(true))
        // (sourceDir, destDir, pattern, option) Copies the files that `GetFiles` lists to the same places under
        // the target folder, replacing those there.
        .Method<&PathUtil::CopyFiles>("CopyFiles", Defaults("*.*", SearchOption::AllDirectories))
        // (sourceDir, destDir, pattern, option, checkFunc) Moves the files that `GetFiles` lists to the same
        // places under the target folder, each only if `checkFunc` (if given) says true of its path.
        .Method<&PathUtil::MoveFiles>("MoveFiles", Defaults("*.*", SearchOption::AllDirectories, nullptr))
        // (path) The path with every backslash made "/".
        .Method<&PathUtil::Normalize>("Normalize")
        // (path) The path with every backslash made "/", in lower case.
        .Method<&PathUtil::LowerNormalize>("LowerNormalize")
        // (path) Whether the path is a folder; an error when there is nothing at it.
        .Method<&PathUtil::IsDirectory>("IsDirectory")
        // (path) Makes the folder of the file and those above it that are missing.
        .Method<&PathUtil::AssureFileDirectory>("AssureFileDirectory")
        // (path) Moves the folder out of the way, into "Temp" beside the data, under its name and the time; an
        // error when there is no such folder.
        .Method<&PathUtil::DeleteTemp>("DeleteTemp");
}

void BindPackagedFiles(Module& globals) {
    globals
        .Library("StreamingAssetsHelper")
        // The text of the packaged file "version.txt"; empty when it is missing.
        .Method<&StreamingAssetsHelper::Version>("Version")
        // (path) The text of a packaged file without its byte-order mark; empty for one that is missing, and for a
        // damaged one, which is logged.
        .Method<&StreamingAssetsHelper::ReadAllText>("ReadAllText")
        // (path) The text of `ReadAllText` split at every "\n", and otherwise unchanged.
        .Method<&StreamingAssetsHelper::ReadAllLines>("ReadAllLines");

    globals
        .Library("ApkFileReader")
        // Indexes the files stored without compression in the package; an error for a damaged one, which keeps the
        // earlier index.
        .Method<&ApkFileReader::Initialize>("Initialize")
        // (decryptByteFunc, decryptStreamFunc) The functions that `ReadAllBytes` passes the bytes through, and
        // `OpenRead` and the texts the stream; nil passes them unchanged.
        .Method<&ApkFileReader::SetEncryptFunction>("SetEncryptFunction")
        // (path) Whether the package stores that file; the case of its name does not count, that of its folders
        // does. A malformed path is an error.
        .Method<&ApkFileReader::FileExists>("FileExists")
        // (path) Whether the package stores a file below that folder; a malformed path is an error.
        .Method<&ApkFileReader::DirectoryExists>("DirectoryExists")
        // (path, crc, offset) Starts opening the bundle that begins `offset` bytes into the packaged file, checked
        // against `crc` unless it is 0; nil, with an error logged, for a damaged one. An error when the file is
        // not there.
        .Method<&ApkFileReader::LoadAssetBundleAsync>("LoadAssetBundleAsync", Defaults(0, 0))
        // (path, crc, offset) Opens the bundle that begins `offset` bytes into the packaged file, checked against
        // `crc` unless it is 0; nil, with an error logged, for a damaged one. An error when the file is not there.
        .Method<&ApkFileReader::LoadAssetBundle>("LoadAssetBundle", Defaults(0, 0))
        // (path) A stream of the packaged file, passed through the stream hook; an error when it is not there.
        .Method<&ApkFileReader::OpenRead>("OpenRead")
        // (path) A reader of the text of `OpenRead`; an error when the file is not there.
        .Method<&ApkFileReader::OpenText>("OpenText")
        // (path) The text of `OpenRead`; an error when the file is not there.
        .Method<&ApkFileReader::ReadAllText>("ReadAllText")
        // (path) The lines of `OpenText`, each without its line end; an error when the file is not there.
        .Method<&ApkFileReader::ReadAllLines>("ReadAllLines")
        // (path) The bytes of the packaged file, passed through the byte hook; an error when it is not there or
        // damaged.
        .Method<&ApkFileReader::ReadAllBytes>("ReadAllBytes")
        // (path, searchPattern, searchOption) The packaged files right in the folder, or in all below it, whose
        // names fit the pattern in any case ("*" any run of characters, "?" one; nil all); an error for a folder
        // without any.
        .Method<&ApkFileReader::GetFiles>("GetFiles", Defaults(nullptr, SearchOption::TopDirectoryOnly))
        // The path of the package; empty before `Initialize`.
        .Getter<&ApkFileReader::Root>("Root");
}

}  // namespace

void BindFiles(Module& globals) {
    BindStreams(globals.Open("Stdlib.IO"));
    BindPathUtil(globals);
    BindPackagedFiles(globals);

    globals
        .Class<PCAssetsEncryption>("PCAssetsEncryption")
        // A handle on the scrambling; all its members are of the class.
        .Constructor<>()
        // (text) The text scrambled with the key of the setting "assets_key", in Base64; nil when the key is
        // empty.
        .Method<&PCAssetsEncryption::Encrypt>("Encrypt")
        // (data) Unscrambles a byte array in place and gives it back, a text of Base64 as a text, or a stream of
        // Base64 as a new one, closing it; nil stays nil. Anything else is an error.
        .Method<&Decrypt>("Decrypt");
}

}  // namespace gamehost
