#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gamehost {

/// A value as the editing tools hold it: shared, so that "the same value" is the same box.
using BoxedValue = std::shared_ptr<const void>;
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
