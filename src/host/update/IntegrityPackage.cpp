#include "host/update/IntegrityPackage.h"

#include "base/Json.h"

namespace gamehost {
namespace {

using Part = IntegrityPackage::Part;

constexpr std::int64_t kTailSize = 4;

std::optional<Part> ReadPart(const json::value& entry, std::int64_t end) {
    const json::array* pair = entry.if_array();
    if (!pair || pair->size() != 2 || !pair->front().is_int64() || !pair->back().is_int64()) return std::nullopt;
    const Part part{pair->front().get_int64(), pair->back().get_int64()};
    if (part.offset < 0 || part.size < 0 || part.offset > end || part.size > end - part.offset)
        return std::nullopt;
    return part;
}

}  // namespace

int IntegrityPackage::ToInt(ByteView bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) sum += std::uint32_t{bytes[i]} << (8 * (i % 4));
    return static_cast<int>(sum);
}

Result<Part> IntegrityPackage::LocateTail(std::int64_t length) {
    if (length < kTailSize || !std::in_range<int>(length)) return Fail("no package has {0} bytes", length);
    return Part{length - kTailSize, kTailSize};
}

Result<Part> IntegrityPackage::LocateIndex(std::int64_t length, ByteView tail) {
    auto end = LocateTail(length);
    if (!end) return end;
    const std::int64_t size = ToInt(tail);
    if (size <= 0 || size > end->offset || size > kMaxIndexSize)
        return Fail("an index of {0} bytes is out of range", size);
    return Part{end->offset - size, size};
}

Result<IntegrityPackage> IntegrityPackage::ParseIndex(const Part& index, ByteView text) {
    const auto document = ParseJson(AsText(text));
    if (!document || !document->is_object()) return Fail("the index is not a JSON object");

    IntegrityPackage package;
    for (const auto& [key, entry] : document->get_object()) {
        const std::string name(key);
        const auto part = ReadPart(entry, index.offset);
        if (!part) return Fail("the index entry of {0} is malformed or out of range", name);
        package.m_files[name] = *part;
    }
    return package;
}

Result<std::vector<std::string>> IntegrityPackage::ParseNames(std::string_view text) {
    const auto document = ParseJson(text);
    if (!document || !document->is_array()) return Fail("the names are not a JSON array");

    std::vector<std::string> names;
    for (const json::value& name : document->get_array()) {
        if (!name.is_string()) return Fail("a name is not a text");
        names.emplace_back(name.get_string());
    }
    return names;
}

Result<Part> IntegrityPackage::Find(const std::string& name) const {
    const auto file = m_files.find(name);
    if (file == m_files.end()) return Fail("the index lacks {0}", name);
    return file->second;
}

}  // namespace gamehost
