#pragma once

#include <functional>
#include <string_view>

namespace zelvar::frontend {

// One box at a time for each entry of the tray menu.
//
// A user who chooses an entry whose handling shows a box (the refusal of
// "Aktivovať", the error of a second "O programe..." while the About box is
// open, a save that fails at "Koniec") sees the box before choosing the
// entry again. A client of the session bus can send the entry's menu events
// as fast as it likes, and each box would wait inside the one before it until
// the stack ran out. So while a box that a choice of an entry showed waits,
// further choices of that entry are dropped; the other entries, and the
// entry's own window (the About box waits in its own loop, not in a box),
// go on as ever.

// Runs the handler of a choice of the entry (its name in the menu, such as
// "Oprograme1"), unless a box of an earlier choice of it still waits.
void RunMenuEntry(std::string_view entry, const std::function<void()>& handler);

// Held by a box for as long as it waits: it belongs to the entry whose
// choice is being handled, if any.
class EntryBox {
public:
    EntryBox();
    ~EntryBox();
    EntryBox(const EntryBox&) = delete;
    EntryBox& operator=(const EntryBox&) = delete;

private:
    std::string_view entry_;
};

// Held around a nested event loop: what runs inside it is no part of the
// choice that opened it, whatever it shows.
class OutsideMenuEntries {
public:
    OutsideMenuEntries();
    ~OutsideMenuEntries();
    OutsideMenuEntries(const OutsideMenuEntries&) = delete;
    OutsideMenuEntries& operator=(const OutsideMenuEntries&) = delete;

private:
    std::string_view outer_;
};

}  // namespace zelvar::frontend
