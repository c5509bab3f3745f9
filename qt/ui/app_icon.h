#pragma once

#include <QIcon>
#include <QPixmap>

namespace zelvar::ui {

// The application's icon, a computer monitor, at 16 x 16 and 32 x 32.
QIcon applicationIcon();
// The 32 x 32 image of the icon, as the About box shows it.
QPixmap applicationIconImage();

}  // namespace zelvar::ui
