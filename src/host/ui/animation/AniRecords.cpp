/*
 * Picks the one setter that matches the kind and ignores the other values: for Int with floatValue
 * 0.5 and intValue 3, the parameter becomes 3, and a trigger uses none.
 */
#include "host/ui/animation/AniRecords.h"

namespace gamehost {

void SetParameter(Animator& animator, const std::string& name, AnimatorParameterKind kind, float floatValue,
                  int intValue, bool boolValue) {
    switch (kind) {
        case AnimatorParameterKind::Float: return animator.SetFloat(name, floatValue);
        case AnimatorParameterKind::Int: return animator.SetInteger(name, intValue);
        case AnimatorParameterKind::Bool: return animator.SetBool(name, boolValue);
        case AnimatorParameterKind::Trigger: return animator.SetTrigger(name);
    }
}

}  // namespace gamehost
