#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "form/window.h"

namespace zelvar::form {

// Finding the controls of a window: by name, by the number a front end gives
// them, by parent and in tab order. A name that the window has no control of
// throws std::out_of_range: it is a fault of the program, not of its input.

// The control of that name, or nullptr.
const Control* FindControl(const Window& window, std::string_view name);
const Control& ControlNamed(const Window& window, std::string_view name);
// Its place in window.controls.
std::size_t IndexOf(const Window& window, std::string_view name);

// A number for each control, unique in its window, for toolkits that number
// their child windows (a Win32 control id, GetDlgItem): kFirstControlId for
// the first control, counting on in creation order. It stays clear of the
// ids 1 to 99 that Windows gives the standard buttons (IDOK, IDCANCEL...).
inline constexpr int kFirstControlId = 100;
int ControlId(const Window& window, std::string_view name);
// The control of an id, or nullptr.
const Control* ControlOfId(const Window& window, int id);

// Whether the name is the window's own rather than one of its controls'.
bool IsWindowItself(const Window& window, std::string_view name);

// The controls whose parent is the named one (the window or a frame), in
// creation order.
std::vector<const Control*> ChildrenOf(const Window& window, std::string_view parent);

// The controls that can take the focus, in the order Tab moves it round the
// whole window: each parent's children by their tab order, a frame's
// controls where the frame stands in its parent's order.
std::vector<const Control*> TabOrder(const Window& window);

// The control's layout bounds in the window's client area: its own, with the
// position of each frame it lies in added.
Bounds BoundsInWindow(const Window& window, const Control& control);

// The font a control shows its text in: its own, else its window's.
const Font& FontOf(const Window& window, const Control& control);

// The label that reads as the caption of a control: on the same parent, its
// text's line crossing the control's rows, the nearest one to the left of
// the control. Accessibility tools announce a spin box by it. nullptr when
// there is none.
const Control* LabelInFrontOf(const Window& window, const Control& control);

}  // namespace zelvar::form
