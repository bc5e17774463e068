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
    stdlib
        .Library("String")
        // (text) The length of the text in 16-bit units, as positions count.
        .Method<[](std::string_view text) { return static_cast<int>(Utf16Length(text)); }>("Length")
        // (text, start, length) The part from a position from 0, to the end or of that length, in 16-bit units; a
        // range outside the text is an error.
        .Method<&Substring>("Substring", Defaults(nullptr))
        // (text, part) The first position of the part in 16-bit units from 0, or -1.
        .Method<&IndexOf>("IndexOf")
        // (text, from, to) The text with every `from` replaced by `to`.
        .Method<&Replace>("Replace")
        // (text) The text in lower case.
        .Method<&ToLower>("ToLower")
        // (text) The text in upper case.
        .Method<&ToUpper>("ToUpper")
        // (text) The text without the white space at its ends.
        .Method<&Trim>("Trim");

    stdlib
        .Class<StringBuilder>("Text.StringBuilder")
        // An empty builder.
        .Constructor<>()
        // (text) Adds the text at the end.
        .Method<[](StringBuilder& self, std::string_view more) { self.text += more; }>("Append")
        // Empties it.
        .Method<[](StringBuilder& self) { self.text.clear(); }>("Clear")
        // The text built so far.
        .Method<[](const StringBuilder& self) { return self.text; }>("ToString");

    stdlib
        .Library("Convert")
        // (bytes) The bytes in Base64.
        .Method<&ToBase64>("ToBase64String")
        // (text) The bytes of a Base64 text; a text that is not Base64 is an error.
        .Method<&DecodeBase64>("FromBase64String")
        // (bytes) The bytes as two hexadecimal digits each.
        .Method<&ToHex>("ToHexString");
}

void BindFiles(const Module& io) {
    io.Library("File")
        // (path) Whether a file is there.
        .Method<[](Path path) { return FileExists(path); }>("Exists")
        // (path) The whole file as text, without a byte-order mark; a file that cannot be read is an error.
        .Method<[](Path path) { return ReadText(path); }>("ReadAllText")
        // (path) The whole file as bytes; a file that cannot be read is an error.
        .Method<[](Path path) { return ReadBytes(path); }>("ReadAllBytes")
        // (path, text) Replaces the file with the text, writing beside it and renaming, so that it is never half
        // written.
        .Method<[](Path path, std::string_view text) { return ReplaceFile(path, text); }>("WriteAllText")
        // (path, bytes) Replaces the file with the bytes, as `WriteAllText` does.
        .Method<[](Path path, ByteView bytes) { return ReplaceFile(path, bytes); }>("WriteAllBytes")
        // (path, text) Adds the text at the end of the file, making it when it is missing.
        .Method<&Append>("AppendAllText")
        // (from, to) Copies the file over whatever is at `to`.
        .Method<[](Path from, Path to) { fs::copy_file(from, to, fs::copy_options::overwrite_existing); }>("Copy")
        // (from, to) Renames the file.
        .Method<[](Path from, Path to) { fs::rename(from, to); }>("Move")
        // (path) Deletes the file, if it is there.
        .Method<[](Path path) { fs::remove(path); }>("Delete");

    io.Library("Directory")
        // (path) Whether a folder is there.
        .Method<[](Path path) { return FolderExists(path); }>("Exists")
        // (path) Makes the folder and those above it that are missing.
        .Method<[](Path path) { fs::create_directories(path); }>("CreateDirectory")
        // (path, recursive) Deletes an empty folder, or with `recursive` the folder and all it holds.
        .Method<[](Path path, bool all) { all ? void(fs::remove_all(path)) : void(fs::remove(path)); }>(
            "Delete", Defaults(false))
        // (path) The paths of the files in the folder, in order.
        .Method<&List<false>>("GetFiles")
        // (path) The paths of the folders in the folder, in order.
        .Method<&List<true>>("GetDirectories");

    io.Library("Path")
        // (folder, name) The path of the name in the folder.
        .Method<[](Path folder, Path name) { return (fs::path(folder) / name).string(); }>("Combine")
        // (path) The path of the folder that holds it.
        .Method<[](Path path) { return fs::path(path).parent_path().string(); }>("GetDirectoryName")
        // (path) Its last part.
        .Method<[](Path path) { return fs::path(path).filename().string(); }>("GetFileName")
        // (path) Its last part without the ending.
        .Method<[](Path path) { return fs::path(path).stem().string(); }>("GetFileNameWithoutExtension")
        // (path) Its ending, with the dot: ".png".
        .Method<[](Path path) { return fs::path(path).extension().string(); }>("GetExtension");
}

void BindClocks(const Module& stdlib) {
    stdlib
        .Class<Stopwatch>("Diagnostics.Stopwatch")
        // A stopwatch that is not running.
        .Constructor<>()
        // Starts or goes on counting.
        .Method<&Stopwatch::Start>("Start")
        // Stops counting and keeps what it counted.
        .Method<&Stopwatch::Stop>("Stop")
        // Stops and forgets what it counted.
        .Method<&Stopwatch::Reset>("Reset")
        // Whether it is counting.
        .Getter<&Stopwatch::IsRunning>("IsRunning")
        // The time counted, in whole milliseconds.
        .Getter<&Stopwatch::ElapsedMilliseconds>("ElapsedMilliseconds")
        // The time counted, in ticks of `Frequency` a second.
        .Getter<[](const Stopwatch& watch) { return watch.Elapsed().count(); }>("ElapsedTicks")
        // The ticks in a second.
        .Constant("Frequency", static_cast<double>(Stopwatch::Clock::period::den));

    // Spans of time are plain seconds.
    stdlib
        .Struct<DateTime>("DateTime")
        // (year, month, day, hour, minute, second) The moment of those parts on the local clock; parts beyond
        // their range carry over.
        .Method<&DateTime::FromParts>("New", Defaults(0, 0, 0))
        // (seconds) The moment that many seconds after the start of 1970, on the local clock.
        .Method<[](double seconds) { return DateTime{seconds}; }>("FromUnixSeconds")
        // (moment) The same moment on the universal clock.
        .Method<[](DateTime moment) { return DateTime{moment.seconds, true}; }>("ToUniversalTime")
        // (moment) The same moment on the local clock.
        .Method<[](DateTime moment) { return DateTime{moment.seconds, false}; }>("ToLocalTime")
        // (pattern) The moment as its clock shows it, with yyyy, MM, dd, HH, mm, ss and fff replaced.
        .Method<&DateTime::ToString>("ToString", Defaults("yyyy-MM-dd HH:mm:ss"))
        // (seconds) The moment that many seconds later.
        .Method<&AddSeconds>("__add")
        // (seconds) The moment that many seconds earlier.
        .Method<[](DateTime moment, double seconds) { return AddSeconds(moment, -seconds); }>("__sub")
        // (other) The seconds from the other moment to this one.
        .Method<[](DateTime a, DateTime b) { return a.seconds - b.seconds; }>("__sub")
        // (other) Whether both are the same moment.
        .Method<[](DateTime a, DateTime b) { return a.seconds == b.seconds; }>("__eq")
        // (other) Whether this moment is the earlier.
        .Method<[](DateTime a, DateTime b) { return a.seconds < b.seconds; }>("__lt")
        // This moment, on the local clock.
        .Getter<&DateTime::Now>("Now")
        // The seconds since the start of 1970.
        .Getter<&DateTime::seconds>("UnixSeconds")
        // What its clock shows, in units of 100 ns since midnight of 1 January of year 1.
        .Getter<&DateTime::Ticks>("Ticks")
        // The year its clock shows.
        .Getter<&PartOf<&std::tm::tm_year, 1900>>("Year")
        // The month, from 1 to 12.
        .Getter<&PartOf<&std::tm::tm_mon, 1>>("Month")
        // The day of the month, from 1.
        .Getter<&PartOf<&std::tm::tm_mday>>("Day")
        // The day of the week, from 0 for Sunday.
        .Getter<&PartOf<&std::tm::tm_wday>>("DayOfWeek")
        // The hour, from 0 to 23.
        .Getter<&PartOf<&std::tm::tm_hour>>("Hour")
        // The minute, from 0 to 59.
        .Getter<&PartOf<&std::tm::tm_min>>("Minute")
        // The second, from 0 to 59.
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
