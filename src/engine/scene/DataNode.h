#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/Error.h"
#include "engine/scene/Object.h"

namespace boost::json {
class value;
}

namespace gamehost {

/// Gives the asset at a path, as the wanted class where the file can be read in several ways; empty when there is
/// none.
using AssetResolver = std::function<Handle<Object>(std::string_view path, const ObjectClass& wanted)>;

/// What the values of one file are read against.
struct DataSource {
    std::string file;
    AssetResolver findAsset;
    /// Gives the object of this file that a "#" reference names, or the reason why there is none.
    std::function<Handle<Object>(std::string_view name, const ObjectClass& wanted, std::string& reason)> findLocal;
};

/// A value in a JSON file that a person wrote, and its place there. Every mismatch throws an error that names the
/// file and the place. It points into the document and the source, which must outlive it.
class DataNode {
public:
    DataNode(const boost::json::value& value, const DataSource& source, std::string place = {})
        : m_value(&value), m_source(&source), m_place(std::move(place)) {}

    const boost::json::value& Json() const { return *m_value; }
    /// The same value under a name that tells a reader more.
    DataNode Renamed(std::string place) const { return {*m_value, *m_source, std::move(place)}; }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    double AsNumber() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    std::string_view AsText() const;
    /// A list of at least `required` numbers and at most as many as `numbers` holds; the rest stay as they are.
    void AsNumbers(std::span<float> numbers, std::size_t required) const;
    /// null, "#Name" for an object of this file, or the path of an asset.
    Handle<Object> AsReference(const ObjectClass& wanted) const;

    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string_view, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view member) const;
    /// A member that must be there.
    DataNode operator[](std::string_view member) const;

    [[noreturn]] void Reject(std::string_view reason, const auto&... arguments) const {
        Throw(FormatOrVerbatim(reason, arguments...));
    }

private:
    [[noreturn]] void Throw(const std::string& reason) const;
    void Expect(bool fits, std::string_view kind) const;
    DataNode Member(std::string_view name, const boost::json::value& value) const;

    const boost::json::value* m_value;
    const DataSource* m_source;
    std::string m_place;
};

}  // namespace gamehost
