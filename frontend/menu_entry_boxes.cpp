/*
 * Drops a choice of a tray menu entry while a box of that entry waits. RunMenuEntry marks the
 * entry as current, an EntryBox made meanwhile counts itself under it, and OutsideMenuEntries
 * lifts the mark around a nested loop. The mark and the counts are shared without a lock, so all
 * callers must be on one thread.
 */
#include "frontend/menu_entry_boxes.h"

#include <map>
#include <string>
#include <utility>

namespace zelvar::frontend {
namespace {

// The entry whose choice is being handled, outside the loops it opened.
std::string_view currentEntry;
// How many boxes of each entry's choices wait.
std::map<std::string, int, std::less<>> waitingBoxes;

}  // namespace

void RunMenuEntry(std::string_view entry, const std::function<void()>& handler) {
    if (const auto found = waitingBoxes.find(entry);
        found != waitingBoxes.end() && found->second > 0) {
        return;
    }
    struct Current {
        std::string_view outer;
        explicit Current(std::string_view entry) : outer(std::exchange(currentEntry, entry)) {}
        // Runs also when the handler throws, and gives an outer choice its mark back after a
        // nested one.
        ~Current() { currentEntry = outer; }
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;
    } current(entry);
    handler();
}

// The entry is kept for the destructor, since currentEntry may differ by then; its characters must
// outlive the box.
EntryBox::EntryBox() : entry_(currentEntry) {
    if (!entry_.empty()) {
        ++waitingBoxes[std::string(entry_)];
    }
}

EntryBox::~EntryBox() {
    if (!entry_.empty()) {
        --waitingBoxes.find(entry_)->second;
    }
}

OutsideMenuEntries::OutsideMenuEntries() : outer_(std::exchange(currentEntry, {})) {}

OutsideMenuEntries::~OutsideMenuEntries() {
    currentEntry = outer_;
}

}  // namespace zelvar::frontend
