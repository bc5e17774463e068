#include <algorithm>

#include "base/DateTime.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Stopwatch.h"
#include "base/Text.h"
#include "base/Utf.h"
#include "bindings/Bindings.h"
#include "bindings/runtime/StringBuilder.h"

namespace gamehost {
namespace {

using Path = const std::string&;

std::string Substring(std::string_view text, int start, std::optional<int> length) {
    const std::u16string units = ToUtf16(text);
    if (start < 0 || length.value_or(0) < 0 || length.value_or(0) > std::ssize(units) - start)
        throw Error("the range lies outside a text of length {0}", units.size());
    return ToUtf8(std::u16string_view(units).substr(start, length.value_or(INT32_MAX)));
}

int IndexOf(std::string_view text, std::string_view part) {
    const auto at = text.find(part);
    return at == std::string_view::npos ? -1 : static_cast<int>(Utf16Length(text.substr(0, at)));
}

Result<Bytes> DecodeBase64(std::string_view text) {
    if (auto bytes = FromBase64(text)) return std::move(*bytes);
    return Fail("the text is not Base64");
}

Status Append(Path path, ByteView bytes) {
    return File::OpenForAppending(path)->Write(bytes);
}

template <bool Folders>
std::vector<std::string> List(Path folder) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() == Folders) paths.push_back(entry.path());
    std::ranges::sort(paths);
    return paths;
}

template <int std::tm::* Part, int Offset = 0>
int PartOf(const DateTime& moment) {
    return moment.Parts().*Part + Offset;
}

DateTime AddSeconds(DateTime moment, double seconds) {
    return {moment.seconds + seconds, moment.isUtc};
}

void BindTexts(const Module& stdlib) {
    stdlib.Library("String")
        .Method<[](std::string_view text) { return static_cast<int>(Utf16Length(text)); }>("Length")
        .Method<&Substring>("Substring", Defaults(nullptr))
        .Method<&IndexOf>("IndexOf")
        .Method<&Replace>("Replace")
        .Method<&ToLower>("ToLower")
        .Method<&ToUpper>("ToUpper")
        .Method<&Trim>("Trim");

    stdlib.Class<StringBuilder>("Text.StringBuilder")
        .Constructor<>()
        .Method<[](StringBuilder& self, std::string_view more) { self.text += more; }>("Append")
        .Method<[](StringBuilder& self) { self.text.clear(); }>("Clear")
        .Method<[](const StringBuilder& self) { return self.text; }>("ToString");

    stdlib.Library("Convert")
        .Method<&ToBase64>("ToBase64String")
        .Method<&DecodeBase64>("FromBase64String")
        .Method<&ToHex>("ToHexString");
}

void BindFiles(const Module& io) {
    io.Library("File")
        .Method<[](Path path) { return FileExists(path); }>("Exists")
        .Method<[](Path path) { return ReadText(path); }>("ReadAllText")
        .Method<[](Path path) { return ReadBytes(path); }>("ReadAllBytes")
        .Method<[](Path path, std::string_view text) { return ReplaceFile(path, text); }>("WriteAllText")
        .Method<[](Path path, ByteView bytes) { return ReplaceFile(path, bytes); }>("WriteAllBytes")
        .Method<&Append>("AppendAllText")
        .Method<[](Path from, Path to) { fs::copy_file(from, to, fs::copy_options::overwrite_existing); }>("Copy")
        .Method<[](Path from, Path to) { fs::rename(from, to); }>("Move")
        .Method<[](Path path) { fs::remove(path); }>("Delete");

    io.Library("Directory")
        .Method<[](Path path) { return FolderExists(path); }>("Exists")
        .Method<[](Path path) { fs::create_directories(path); }>("CreateDirectory")
        .Method<[](Path path, bool all) { all ? void(fs::remove_all(path)) : void(fs::remove(path)); }>(
            "Delete", Defaults(false))
        .Method<&List<false>>("GetFiles")
        .Method<&List<true>>("GetDirectories");

    io.Library("Path")
        .Method<[](Path folder, Path name) { return (fs::path(folder) / name).string(); }>("Combine")
        .Method<[](Path path) { return fs::path(path).parent_path().string(); }>("GetDirectoryName")
        .Method<[](Path path) { return fs::path(path).filename().string(); }>("GetFileName")
        .Method<[](Path path) { return fs::path(path).stem().string(); }>("GetFileNameWithoutExtension")
        .Method<[](Path path) { return fs::path(path).extension().string(); }>("GetExtension");
}

void BindClocks(const Module& stdlib) {
    stdlib.Class<Stopwatch>("Diagnostics.Stopwatch")
        .Constructor<>()
        .Method<&Stopwatch::Start>("Start")
        .Method<&Stopwatch::Stop>("Stop")
        .Method<&Stopwatch::Reset>("Reset")
        .Getter<&Stopwatch::IsRunning>("IsRunning")
        .Getter<&Stopwatch::ElapsedMilliseconds>("ElapsedMilliseconds")
        .Getter<[](const Stopwatch& watch) { return watch.Elapsed().count(); }>("ElapsedTicks")
        .Constant("Frequency", static_cast<double>(Stopwatch::Clock::period::den));

    // Spans of time are plain seconds.
    stdlib.Struct<DateTime>("DateTime")
        .Method<&DateTime::FromParts>("New", Defaults(0, 0, 0))
        .Method<[](double seconds) { return DateTime{seconds}; }>("FromUnixSeconds")
        .Method<[](DateTime moment) { return DateTime{moment.seconds, true}; }>("ToUniversalTime")
        .Method<[](DateTime moment) { return DateTime{moment.seconds, false}; }>("ToLocalTime")
        .Method<&DateTime::ToString>("ToString", Defaults("yyyy-MM-dd HH:mm:ss"))
        .Method<&AddSeconds>("__add")
        .Method<[](DateTime moment, double seconds) { return AddSeconds(moment, -seconds); }>("__sub")
        .Method<[](DateTime a, DateTime b) { return a.seconds - b.seconds; }>("__sub")
        .Method<[](DateTime a, DateTime b) { return a.seconds == b.seconds; }>("__eq")
        .Method<[](DateTime a, DateTime b) { return a.seconds < b.seconds; }>("__lt")
        .Getter<&DateTime::Now>("Now")
        .Getter<&DateTime::seconds>("UnixSeconds")
        .Getter<&DateTime::Ticks>("Ticks")
        .Getter<&PartOf<&std::tm::tm_year, 1900>>("Year")
        .Getter<&PartOf<&std::tm::tm_mon, 1>>("Month")
        .Getter<&PartOf<&std::tm::tm_mday>>("Day")
        .Getter<&PartOf<&std::tm::tm_wday>>("DayOfWeek")
        .Getter<&PartOf<&std::tm::tm_hour>>("Hour")
        .Getter<&PartOf<&std::tm::tm_min>>("Minute")
        .Getter<&PartOf<&std::tm::tm_sec>>("Second");
}

}  // namespace

void BindStdlib(Module& globals) {
    const Module stdlib = globals.Open("Stdlib");
    BindTexts(stdlib);
    BindFiles(stdlib.Open("IO"));
    BindClocks(stdlib);
}

}  // namespace gamehost
