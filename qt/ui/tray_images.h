#pragma once

#include <array>

#include <QIcon>

#include "form/tray_icon_form.h"

namespace zelvar::ui {

// The two pictures the tray icon alternates between, drawn by the program
// itself at several sizes so that they stay crisp on dense screens and in
// trays that ask for more than 16 pixels:
//   0: a red disc with a white diagonal cross, a dark-red rim and a grey
//      shadow to the lower right;
//   1: a yellow disc with a black rim and a black exclamation mark.
using TrayImageList = std::array<QIcon, form::kImageList1Size>;

TrayImageList makeTrayImages();

}  // namespace zelvar::ui
