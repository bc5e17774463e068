#pragma once

#include "host/tools/console/ConsoleAction.h"

namespace gamehost {

/// Shows or hides the console's window, as its kind says.
class ConsoleWindowAction : public ConsoleAction {
public:
    void Activate() override;
    void Describe(Fields& fields) override;

    Handle<SceneObject> ConsoleGui;

protected:
    explicit ConsoleWindowAction(bool show) : m_show(show) {}

private:
    bool m_show;
};

}  // namespace gamehost
