#pragma once

#include <QString>
#include <functional>

namespace zelvar::platform {

// The token a launcher hands a program it starts on Wayland
// (XDG_ACTIVATION_TOKEN, of the xdg-activation protocol): with it, and only
// with it, the compositor lets a window come to the front. A second start
// passes its token to the running Zelvar, whose window is the one to come
// forward.

// The launcher's token of this process, or empty; read before the
// application object exists, whose platform may take it out of the
// environment.
QString LaunchActivationToken();

// Whether a token that came from another process may be used: printable
// ASCII without blanks, as compositors make them, and not too long.
bool IsPlausibleActivationToken(const QString& token);

// Runs activate with the token where Qt's Wayland platform looks for it,
// which activates a window with the launcher's token in XDG_ACTIVATION_TOKEN;
// afterwards no token is left there for the programs the window may start.
// On other display servers, or without a token, it only runs activate.
void WithActivationToken(const QString& token, const std::function<void()>& activate);

}  // namespace zelvar::platform
