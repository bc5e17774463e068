/*
 * Keeps a list of unique additions in two copies, the stored `m_Assets` and the working `m_List`.
 * `List` creates whichever is absent, and a change goes to `m_List` first and is then copied back.
 */
#include "host/tools/assist/TemplateDataWhiteList.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace gamehost {

const std::vector<std::string>& TemplateDataWhiteList::List() {
    if (!m_Assets) m_Assets.emplace();
    if (!m_List) m_List = *m_Assets;
    return *m_List;
}

bool TemplateDataWhiteList::Contains(const std::string& guid) {
    return std::ranges::count(List(), guid) > 0;
}

void TemplateDataWhiteList::Add(const std::string& guid) {
    if (Contains(guid)) return;
    // `Contains` has gone through `List`, so `m_List` is sure to hold a value here.
    m_List->push_back(guid);
    m_Assets = m_List;
}

void TemplateDataWhiteList::Remove(const std::string& guid) {
    if (!Contains(guid)) return;
    std::erase(*m_List, guid);
    m_Assets = m_List;
}

void TemplateDataWhiteList::Describe(Fields& fields) {
    fields("m_Assets", m_Assets);
}

}  // namespace gamehost
