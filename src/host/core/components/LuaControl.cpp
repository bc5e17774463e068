/*
 * Lists the fields of a control for the engine's field visitor and derives a control's name from
 * its script's file name. The name is worked out again on each call and not stored.
 */
#include "host/core/components/LuaControl.h"

#include "base/Utf.h"
#include "engine/scene/Fields.h"

namespace gamehost {

void LuaControl::UPropertyInjection::Describe(Fields& fields) {
    fields("name", name);
    fields("injectedOb", injectedOb);
    fields("typeName", typeName);
}

void LuaControl::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("bindingLuaFileName", BindingLuaFileName);
    fields("allUPropertyInjections", AllUPropertyInjections);
}

std::string LuaControl::GetLuaControlNameByLuaFileName(std::string_view fileName) {
    if (fileName.empty()) return {};
    std::string_view stem = fileName;
    if (stem.ends_with(".lua")) stem.remove_suffix(4);
    if (!stem.ends_with("ctl")) throw Error("{0} 不符合 LuaControl 约定命名规则，请以 _ctl 为结尾", fileName);

    std::string name;
    for (const std::string_view part : Split(stem, '_')) {
        if (part.empty()) continue;
        // `second` becomes the byte offset of the second code point, so a first letter of several
        // bytes is raised whole. Empty parts were skipped above: "my__ctl" gives "MyCtl".
        std::size_t second = 0;
        NextCodePoint(part, second);
        name.append(ToUpper(part.substr(0, second))).append(part.substr(second));
    }
    return name;
}

}  // namespace gamehost
