#pragma once

#include <QIcon>

#include <array>

namespace zelvar::bench {

// The two pictures the tray icon alternates between, drawn once at start.
std::array<QIcon, 2> makeTrayPictures();

}  // namespace zelvar::bench
