#pragma once

#include <boost/json/value_from.hpp>
#include <boost/json/value_to.hpp>

#include "base/Json.h"

namespace gamehost {

/// Plain records as JSON text and back. A record is whatever Boost.JSON converts, such as a described struct.
struct Json {
    /// Throws for a text that is no such record.
    template <class T>
    static T RestoreFrom(std::string_view content) {
        return json::value_to<T>(*ParseJson(content));
    }

    static std::string SaveTo(const auto& obj) { return ToJson(json::value_from(obj), 4); }
};

}  // namespace gamehost
