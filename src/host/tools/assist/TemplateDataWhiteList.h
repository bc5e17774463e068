#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Asset.h"

namespace gamehost {

/// The templates that the performance check lets through, by asset identifier. `m_Assets` is what is stored; the
/// working list is built from it at first use, and every change writes it back.
class TemplateDataWhiteList : public Asset {
public:
    /// A game's own list replaces the built-in one at this path.
    static constexpr std::string_view DATA_PATH = "Assets/Tools/TemplateDataWhiteList.asset";

    const std::vector<std::string>& List();
    bool Contains(const std::string& guid);
    /// Does nothing for one that is listed.
    void Add(const std::string& guid);
    void Remove(const std::string& guid);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { m_List.reset(); }

    std::optional<std::vector<std::string>> m_Assets;

private:
    std::optional<std::vector<std::string>> m_List;
};

}  // namespace gamehost
