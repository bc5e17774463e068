#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ValueBox.h"

namespace gamehost {

using BoxedList = std::vector<BoxedValue>;
using BoxedMap = std::map<std::string, BoxedValue, std::less<>>;

/// One edit that can be applied again and taken back. A command whose target is gone, or whose place is out of
/// range, does nothing.
class Command {
public:
    virtual ~Command() = default;

    virtual std::string ToString() const { return "This is a command without info"; }
    virtual void Excute() = 0;
    virtual void Undo() = 0;
};

}  // namespace gamehost
