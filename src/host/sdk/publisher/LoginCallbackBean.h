#pragma once

#include <string>

namespace gamehost {

/// What every answer of the publisher SDK has. "1" is success.
struct BaseBean {
    std::string status;
};

/// Names the members of a log-in answer. The host passes answers on unread.
struct LoginCallbackBean : BaseBean {
    std::string adult, bind, channelNo, game, isGuest, memo, registTime, token, userId;
};

}  // namespace gamehost
