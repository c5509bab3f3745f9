#pragma once

namespace zelvar::platform {

// Whether the display servers that the environment points at take a
// connection, asked the way Qt's platform plugins will connect: so that the
// program can choose where its windows go, and say why it cannot start
// where no display can be opened, before Qt would abort it.

// The X server of DISPLAY (an X11 session, or Xwayland in a Wayland one).
bool x11DisplayAnswers();

// The Wayland compositor of WAYLAND_DISPLAY ("wayland-0" when it is not
// set). A socket handed over in WAYLAND_SOCKET counts as answering without
// being tried: a connection would use it up.
bool waylandDisplayAnswers();

}  // namespace zelvar::platform
