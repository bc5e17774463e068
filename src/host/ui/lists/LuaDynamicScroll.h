#pragma once

#include "engine/ui/lists/DynamicScroll.h"
#include "lua/Reference.h"

namespace gamehost {

/// A record of the dynamic list that holds nothing: the script keeps its data, and the list only its length.
struct LuaDynamicScrollData : DynamicScrollData {};

/// The dynamic list whose items a script fills, through `UpdateItemFunction` of (item id, index).
class LuaDynamicScroll final : public DynamicScroll {
public:
    lua::Function UpdateItemFunction;
};

}  // namespace gamehost
