/*
 * Turns the window's events and the tray menu's choices into handlers found by name, and hands
 * their work to the schedule, the settings store and the minimize. Handle, MenuChosen and Closing
 * run handlers inside guarded, which shows a std::exception and reports the failure as false.
 * Start-up goes through Created, attachDialogs and ShowAtStart; a close or a second start that
 * comes too early is kept in a flag and answered from there. The load calls back into this class
 * through select, setAktivne and setMinimized.
 */
#include "frontend/main_window_controller.h"

#include "frontend/menu_entry_boxes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/open_address.h"
#include "form/enabling.h"
#include "form/lookup.h"
#include "form/main_window_form.h"
#include "form/tray_icon_form.h"
#include "frontend/named_handlers.h"

namespace zelvar::frontend {

namespace {

using Controller = MainWindowController;

// TForm1's handlers by their names, in the order the class declares them.
constexpr std::array<NamedHandler<Controller>, 16> kHandlers{{
    {"Button2Click", &Controller::Button2Click},
    {"TimerTimer", &Controller::TimerTimer},
    {"FormCreate", &Controller::FormCreate},
    {"Button1Click", &Controller::Button1Click},
    {"Button3Click", &Controller::Button3Click},
    {"Vyp1Click", &Controller::Vyp1Click},
    {"Vyp2Click", &Controller::Vyp2Click},
    {"FormClose", &Controller::FormClose},
    {"Oprograme1Click", &Controller::Oprograme1Click},
    {"FormShow", &Controller::FormShow},
    {"TrayIcon1DblClick", &Controller::TrayIcon1DblClick},
    {"webClick", &Controller::webClick},
    {"webMouseMove", &Controller::webMouseMove},
    {"FormMouseMove", &Controller::FormMouseMove},
    {"SpeedButton1Click", &Controller::SpeedButton1Click},
    {"Obnovi1Click", &Controller::Obnovi1Click},
}};

const form::Window& Form() {
    return form::Form1();
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here: labels_,
// confirmation_ and store_ must stay declared before scheduler_, which is given all three.
MainWindowController::MainWindowController(MainWindowView& view, MainWindowParts parts)
    : view_(view),
      shell_(parts.shell),
      systemDirectory_(parts.systemDirectory),
      maker_(parts.maker),
      labels_(view, Form()),
      store_(labels_, *this, parts.desktop, parts.registry),
      scheduler_({labels_, *this, store_, confirmation_, parts.clock, parts.beeper,
                  parts.messageBox, parts.shell}),
      minimize_(parts.minimizeReports) {
    // Starts selected_ from the buttons the form has checked, so that choosing one of them again
    // counts as no change and runs no handler.
    for (const form::Control& control : Form().controls) {
        if (control.kind == form::Kind::RadioButton && control.checked) {
            selected_[control.parent] = control.name;
        }
    }
}

// --- Start-up --------------------------------------------------------------

void MainWindowController::Created() {
    ReadWinDir();
    guarded([this] { runHandlerOf(Form().name, form::Event::Create); });
    // A save or a close that the tray asked for while the load waited in a
    // box of its own comes now, so that it saves what the load has read.
    guarded([this] { store_.saveAfterLoad(); });
    // Closing sets this flag while the store is loading. It is cleared before the window is asked
    // to close, so the waiting close is made once.
    if (std::exchange(closeAfterLoad_, false)) {
        view_.CloseWindow();
    }
}

void MainWindowController::attachDialogs(AboutBoxController& aboutBox,
                                         core::ConfirmationDialog& confirmation) {
    // The address is kept, not a copy, so the About box must live as long as handlers can run.
    aboutBox_ = &aboutBox;
    confirmation_.attach(&confirmation);
}

void MainWindowController::ShowAtStart(bool minimizedBySystem) {
    // The minimized state must be set before showAtStart, which acts on what the placement holds
    // by then. The load may have set it already through setMinimized.
    if (minimizedBySystem) {
        minimize_.startMinimized();
    }
    minimize_.showAtStart();
    // Set before the waiting second start is answered: otherwise SecondStart would only set its
    // flag again and return, and the window would not come forward.
    shownAtStart_ = true;
    if (std::exchange(secondStartWaiting_, false)) {
        SecondStart();
    }
}

void MainWindowController::SecondStart() {
    // It may come while the window is still being made, in a box of the
    // load: it is answered once the window and what it works with are there.
    if (!shownAtStart_) {
        // A flag and not a count: three early second starts bring the window forward once.
        secondStartWaiting_ = true;
        return;
    }
    // "Obnoviť" leaves a window that is shown alone; a second start brings
    // it to the front.
    if (isMinimized()) {
        guarded([this] { Obnovi1Click(); });
    } else {
        view_.BringToFront();
    }
}

// --- Events ----------------------------------------------------------------

void MainWindowController::Handle(std::string_view control, form::Event event) {
    guarded([&] {
        if (event == form::Event::Select) {
            select(control);
        } else {
            runHandlerOf(control, event);
        }
    });
}

void MainWindowController::MenuChosen(std::string_view item) {
    // One box at a time for each entry (menu_entry_boxes.h): the boxes of
    // both editions count themselves in while they wait.
    RunMenuEntry(item, [this, item] {
        // guarded stands inside RunMenuEntry, so the entry is still the current one when
        // ShowException runs, and an EntryBox held there counts for this entry.
        guarded([this, item] {
            const auto menu = form::TrayIcon1().menu;
            const auto found =
                std::find_if(menu.begin(), menu.end(),
                             [item](const form::MenuItem& entry) { return entry.name == item; });
            if (found == menu.end()) {
                throw std::out_of_range("no menu entry " + std::string(item));
            }
            // An entry without a handler name is valid and does nothing, unlike an unknown one,
            // which throws above.
            if (!found->onClick.empty()) {
                Run(found->onClick);
            }
        });
    });
}

bool MainWindowController::Closing() {
    // Also true after EndSession, so a close that follows the end of the session runs no save.
    if (closed_) {
        return false;
    }
    if (store_.loading()) {
        closeAfterLoad_ = true;
        return false;
    }
    if (!guarded([this] { runHandlerOf(Form().name, form::Event::Close); })) {
        return false;
    }
    // Reached only when the Close handler ran to its end. After a failed save closed_ stays false,
    // so the user can try the close again.
    closed_ = true;
    return true;
}

void MainWindowController::EndSession() {
    closed_ = true;
}

// --- The handlers ----------------------------------------------------------

void MainWindowController::Button2Click() {
    // The same close as the title bar's.
    view_.CloseWindow();
}

void MainWindowController::TimerTimer() {
    scheduler_.TimerTimer();
}

void MainWindowController::FormCreate() {
    store_.FormCreate();
}

void MainWindowController::Button1Click() {
    scheduler_.Button1Click();
}

void MainWindowController::Button3Click() {
    scheduler_.Button3Click();
}

void MainWindowController::Vyp1Click() {
    apply(form::EnablingRule::Vyp1Click);
}

void MainWindowController::Vyp2Click() {
    apply(form::EnablingRule::Vyp2Click);
}

void MainWindowController::ZamkniVolby() {
    apply(form::EnablingRule::ZamkniVolby);
}

void MainWindowController::FormClose() {
    store_.UlozNastavenia();
}

void MainWindowController::Oprograme1Click() {
    SpeedButton1Click();
}

void MainWindowController::FormShow() {
    ReadWinDir();
}

void MainWindowController::webClick() {
    if (!core::OpenAddress(shell_, std::string(maker_.webAddress))) {
        view_.ShowErrorBox();
    }
}

// The hover colour is made of two handlers: a move over the link sets black, and a move over the
// form sets blue again.
void MainWindowController::webMouseMove() {
    view_.setFontColor("web", form::clBlack);
}

void MainWindowController::FormMouseMove() {
    view_.setFontColor("web", form::clBlue);
}

void MainWindowController::SpeedButton1Click() {
    // Null until attachDialogs, for instance while the load waits in a box; the choice then does
    // nothing.
    if (aboutBox_ != nullptr) {
        aboutBox_->ShowModal();
    }
}

void MainWindowController::TrayIcon1DblClick() {
    minimize_.restore();
}

void MainWindowController::Obnovi1Click() {
    minimize_.restore();
}

void MainWindowController::Run(std::string_view handler) {
    RunNamed<Controller>(*this, kHandlers, handler);
}

// --- settings::LoadActions -------------------------------------------------

void MainWindowController::select(std::string_view radio) {
    // choose has recorded the button before its handler runs. An error of the handler is shown
    // when it came through Handle, but goes up to the caller when the load selects.
    if (choose(radio)) {
        runHandlerOf(radio, form::Event::Select);
    }
}

void MainWindowController::setAktivne(bool active) {
    scheduler_.setAktivne(active);
}

void MainWindowController::setMinimized() {
    minimize_.startMinimized();
}

void MainWindowController::ReadWinDir() {
    scheduler_.ReadWinDir(systemDirectory_);
}

// --- Helpers ---------------------------------------------------------------

bool MainWindowController::guarded(const std::function<void()>& step) {
    try {
        step();
        // Only errors derived from std::exception are caught here; a thrown object of another type
        // passes on to the caller.
        return true;
    } catch (const std::exception& error) {
        view_.ShowException(error);
        return false;
    }
}

void MainWindowController::runHandlerOf(std::string_view control, form::Event event) {
    // An event that the form wires to no handler is ignored.
    if (const form::EventHandler* handler = form::HandlerOf(Form(), control, event)) {
        Run(handler->handler);
    }
}

void MainWindowController::apply(form::EnablingRule rule) {
    // Changes only the controls the rule lists; the others keep the state an earlier rule left
    // them in.
    for (const form::Enabling& entry : form::EnablingOf(rule)) {
        view_.setEnabled(entry.control, entry.enabled);
    }
}

bool MainWindowController::choose(std::string_view radio) {
    const form::Control& chosen = form::ControlNamed(Form(), radio);
    if (chosen.kind != form::Kind::RadioButton) {
        throw std::logic_error(std::string(radio) + " is not a radio button");
    }
    // A group with no button checked in the form gets an empty entry here, so its first choice
    // counts as a new one.
    std::string_view& selected = selected_[chosen.parent];
    if (selected == chosen.name) {
        return false;
    }
    // Recorded before setChecked: if the toolkit answers that call with a Select of the same
    // button, choose gives false and the handler does not run twice. The form's own name is
    // stored, as the caller's text behind radio may not last.
    selected = chosen.name;
    // The new one first: a toolkit's group keeps one of its buttons selected.
    view_.setChecked(chosen.name, true);
    // Only radio buttons with the same parent are cleared, so other groups keep their selection.
    for (const form::Control* other : form::ChildrenOf(Form(), chosen.parent)) {
        if (other->kind == form::Kind::RadioButton && other->name != chosen.name) {
            view_.setChecked(other->name, false);
        }
    }
    return true;
}

}  // namespace zelvar::frontend
