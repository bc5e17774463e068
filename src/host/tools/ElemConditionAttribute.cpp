#include "host/tools/ElemConditionAttribute.h"

#include "host/tools/ElementReferenceAttribute.h"

namespace gamehost {
namespace {

bool Holds(ElemConditionType condition, int sign) {
    switch (condition) {
        case ElemConditionType::Equal: return sign == 0;
        case ElemConditionType::NotEqual: return sign != 0;
        case ElemConditionType::Greater: return sign > 0;
        case ElemConditionType::Less: return sign < 0;
        case ElemConditionType::EGreater: return sign >= 0;
        case ElemConditionType::ELess: return sign <= 0;
    }
    return false;
}

}  // namespace

bool ElemConditionAttribute::IsFitCondition(const Handle<Object>& object) const {
    if (!object) return false;
    if (!checkElementNames) return true;
    for (std::size_t i = 0; i < checkElementNames->size(); ++i) {
        const BoxedValue reached = ElementReferenceAttribute::Follow(object, (*checkElementNames)[i]);
        const BoxedValue wanted = i < checkValues.size() ? checkValues[i] : nullptr;
        if (!reached || !wanted || i >= conditions.size()) return false;
        const auto sign = Compare(*reached, *wanted);
        if (!sign || !Holds(conditions[i], *sign)) return false;
    }
    return true;
}

}  // namespace gamehost
