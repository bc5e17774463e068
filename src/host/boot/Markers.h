#pragma once

#include "engine/scene/Behaviour.h"

// Components that content may name, and that do nothing.

namespace gamehost {

class CloudServicesInit : public Behaviour {};
class Win32Console : public Behaviour {};
class controller : public Behaviour {};

}  // namespace gamehost
