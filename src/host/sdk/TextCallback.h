#pragma once

#include "base/Callback.h"
#include "base/Format.h"

namespace gamehost {

/// How the answer of an SDK, usually JSON, reaches a script.
using TextCallback = Action<OptionalText>;

}  // namespace gamehost
