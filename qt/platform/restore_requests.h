#pragma once

#include <functional>

namespace zelvar::platform {

// The running Zelvar's side of a second start of the same session: the
// requests to bring its window to the front.
class RestoreRequests {
public:
    virtual ~RestoreRequests() = default;

    // What the program does for such a request: run on the GUI thread, with
    // the launcher's activation token of the second start in effect where the
    // display server wants one (Wayland). A request that came before there
    // was a handler is kept for it and handled once the event loop runs. An
    // empty handler ends the handling.
    virtual void setRestoreHandler(std::function<void()> restore) = 0;
};

}  // namespace zelvar::platform
