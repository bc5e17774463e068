#include "host/resources/ZipFileLst.h"

#include "base/Json.h"
#include "engine/scene/DataNode.h"

namespace gamehost {

Result<ZipFileLst> ZipFileLst::Parse(std::string_view text, std::string_view fileName) {
    const auto document = ParseJson(text);
    if (!document) return Fail("{0}: {1}", fileName, document.Reason());
    try {
        const DataSource source{std::string(fileName)};
        ZipFileLst list;
        const auto content = DataNode(*document, source).Find("content");
        if (!content || content->IsNull()) return list;
        for (const DataNode& item : content->Items()) {
            list.content.push_back({std::string(item["name"].AsText()), FindText(item.Json(), "md5").value_or(""),
                                    item["offset"].AsInteger(0, INT64_MAX), item["size"].AsInteger(0, INT64_MAX)});
        }
        return list;
    } catch (const Error& error) {
        return Failure{error.what()};
    }
}

std::string ZipFileLst::ToText() const {
    json::array items;
    for (const ZipFileInfo& file : content)
        items.push_back({{"name", file.name}, {"md5", file.md5}, {"offset", file.offset}, {"size", file.size}});
    return ToJson(json::object{{"content", std::move(items)}});
}

}  // namespace gamehost
