#pragma once

#include <unordered_set>

#include "engine/scene/ObjectClass.h"

namespace gamehost {

/// The classes of localising components whose new instances start switched off.
class I18N_ComponentMgr {
public:
    void SetComDisable(const ObjectClass& type, bool isDisable) {
        isDisable ? void(m_comDisable.insert(&type)) : void(m_comDisable.erase(&type));
    }
    bool GetComDisable(const ObjectClass& type) const { return m_comDisable.contains(&type); }

private:
    std::unordered_set<const ObjectClass*> m_comDisable;
};

}  // namespace gamehost
