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
        .Constructor<Bytes>()
        .Method<&ReadInto>("Read")
        .Method<&Stream::ReadByte>("ReadByte")
        .Method<&Stream::ReadToEnd>("ReadToEnd")
        .Method<&Stream::Seek>("Seek")
        .Method<&Stream::Close>("Close")
        .Property<&Stream::Position, &Stream::SetPosition>("Position")
        .Getter<&Stream::Length>("Length");

    io.Class<StreamReader>("StreamReader")
        .Constructor<Stream&>()
        .Method<&StreamReader::ReadLine>("ReadLine")
        .Method<&StreamReader::ReadToEnd>("ReadToEnd")
        .Method<&StreamReader::Close>("Close")
        .Getter<&StreamReader::EndOfStream>("EndOfStream");
}

void BindPathUtil(Module& globals) {
    globals.Class<PathUtil>("PathUtil")
        .Constructor<>()
        .Method<&PathUtil::Combine>("Combine")
        .Method<&PathUtil::CheckAndCreateDirectory>("CheckAndCreateDirectory", Defaults(false))
        .Method<&PathUtil::CreateDirectoryRecursively>("CreateDirectoryRecursively")
        .Method<&PathUtil::GetParentPath>("GetParentPath", Defaults(1))
        .Method<&PathUtil::GetRelativePath>("GetRelativePath")
        .Method<&PathUtil::GetFileName>("GetFileName", Defaults(true))
        .Method<&PathUtil::GetFiles>("GetFiles")
        .Method<&PathUtil::GetFilesLower>("GetFilesLower")
        .Method<&PathUtil::GetDirectories>("GetDirectories")
        .Method<&PathUtil::CopyFile>("CopyFile", Defaults(true))
        .Method<&PathUtil::MoveFile>("MoveFile", Defaults(true))
        .Method<&PathUtil::CopyFiles>("CopyFiles", Defaults("*.*", SearchOption::AllDirectories))
        .Method<&PathUtil::MoveFiles>("MoveFiles", Defaults("*.*", SearchOption::AllDirectories, nullptr))
        .Method<&PathUtil::Normalize>("Normalize")
        .Method<&PathUtil::LowerNormalize>("LowerNormalize")
        .Method<&PathUtil::IsDirectory>("IsDirectory")
        .Method<&PathUtil::AssureFileDirectory>("AssureFileDirectory")
        .Method<&PathUtil::DeleteTemp>("DeleteTemp");
}

void BindPackagedFiles(Module& globals) {
    globals.Library("StreamingAssetsHelper")
        .Method<&StreamingAssetsHelper::Version>("Version")
        .Method<&StreamingAssetsHelper::ReadAllText>("ReadAllText")
        .Method<&StreamingAssetsHelper::ReadAllLines>("ReadAllLines");

    globals.Library("ApkFileReader")
        .Method<&ApkFileReader::Initialize>("Initialize")
        .Method<&ApkFileReader::SetEncryptFunction>("SetEncryptFunction")
        .Method<&ApkFileReader::FileExists>("FileExists")
        .Method<&ApkFileReader::DirectoryExists>("DirectoryExists")
        .Method<&ApkFileReader::LoadAssetBundleAsync>("LoadAssetBundleAsync", Defaults(0, 0))
        .Method<&ApkFileReader::LoadAssetBundle>("LoadAssetBundle", Defaults(0, 0))
        .Method<&ApkFileReader::OpenRead>("OpenRead")
        .Method<&ApkFileReader::OpenText>("OpenText")
        .Method<&ApkFileReader::ReadAllText>("ReadAllText")
        .Method<&ApkFileReader::ReadAllLines>("ReadAllLines")
        .Method<&ApkFileReader::ReadAllBytes>("ReadAllBytes")
        .Method<&ApkFileReader::GetFiles>("GetFiles", Defaults(nullptr, SearchOption::TopDirectoryOnly))
        .Getter<&ApkFileReader::Root>("Root");
}

}  // namespace

void BindFiles(Module& globals) {
    BindStreams(globals.Open("Stdlib.IO"));
    BindPathUtil(globals);
    BindPackagedFiles(globals);

    globals.Class<PCAssetsEncryption>("PCAssetsEncryption")
        .Constructor<>()
        .Method<&PCAssetsEncryption::Encrypt>("Encrypt")
        .Method<&Decrypt>("Decrypt");
}

}  // namespace gamehost
