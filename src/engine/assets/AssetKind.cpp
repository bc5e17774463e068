/*
 * Keeps a table from file endings to the kinds that turn bytes into assets, and fills it with the
 * basic kinds. A JSON kind works in two steps: it parses the bytes into a document, then makes the
 * asset from that. Of adds the basic kinds before its first lookup, so that the empty ending it
 * falls back on is there.
 */
#include "engine/assets/AssetKind.h"

#include <mutex>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneReader.h"

namespace gamehost {
namespace {

/// By ending. The empty ending stands for every file that has no kind of its own.
std::map<std::string, std::shared_ptr<AssetKind>> kinds;

}  // namespace

AssetKind& AssetKind::Register(Endings endings, Decoder decode) {
    const auto kind = std::make_shared<AssetKind>();
    kind->m_decode = std::move(decode);
    // The endings share one kind, and an ending registered again gets the new one. Of looks up in
    // lower case, so endings have to be given that way, with their dot.
    for (const std::string_view ending : endings) kinds[std::string(ending)] = kind;
    return *kind;
}

AssetKind& AssetKind::AddJson(Endings endings, JsonMake make) {
    AssetKind& kind = Add(
        endings, [](const Bytes& bytes) { return ParseJson(AsText(bytes), JsonDialect::Authored); },
        [make = std::move(make)](const json::value& document, const AssetSource& source) {
            return make(source.Node(document), source);
        });
    kind.m_isJson = true;
    return kind;
}

Handle<Object> AssetKind::ReadRecord(const ObjectClass& type, const DataNode& record) {
    const Handle<Asset> asset = Asset::New(type);
    Fields::Of(*asset).Load(record, "class");
    // Comes after the load because classes check or derive values from their complete fields here;
    // AnimatorController, for one, resolves its state names and throws for unknown ones.
    asset->OnFieldsChanged();
    return asset;
}

void AssetKind::AddBasicKinds() {
    Add({""}, [](Bytes bytes, const AssetSource&) { return Asset::New<TextAsset>(std::move(bytes)); });
    AddJson({".prefab"}, [](const DataNode& document, const AssetSource& source) {
        return *SceneReader::ReadTemplate(document.Json(), source.Path(), source.Resolver());
    });
    AddJson({".asset"}, [](const DataNode& record, const AssetSource&) {
        const std::string_view name = record["class"].AsText();
        const ObjectClass* type = ClassRegistry::Find(name);
        if (!type) record.Reject("unknown class {0}", Quoted(name));
        return ReadRecord(*type, record);
    });
}

const AssetKind& AssetKind::Of(std::string_view path) {
    static std::once_flag first;
    std::call_once(first, AddBasicKinds);

    // "a/Door.PREFAB" looks up ".prefab". Without a dot, rfind gives npos, which min turns into
    // the path's size, leaving the empty ending.
    const auto kind = kinds.find(ToLower(path.substr(std::min(path.rfind('.'), path.size()))));
    return *(kind != kinds.end() ? kind->second : kinds.at(""));
}

const AssetKind::View* AssetKind::FindView(const ObjectClass& wanted) const {
    // Views are keyed by the class's address, so a view for a base class is not found for a
    // derived one.
    const auto view = m_views.find(&wanted);
    return view == m_views.end() ? nullptr : &view->second;
}

}  // namespace gamehost
