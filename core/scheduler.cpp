#include "core/scheduler.h"

#include <cstring>

#include "core/format_cas.h"
#include "core/texts.h"

namespace zelvar::core {

namespace {

// Half the width of the uptime trigger window: ticks from Ciel - 1999 ms to
// Ciel + 1999 ms fall inside it.
constexpr std::uint32_t kWindowHalfWidthMs = 2000;

constexpr std::uint32_t kSecondsPerDay = 86400;

std::uint32_t uptimeTargetMs(const FormView& window) {
    return static_cast<std::uint32_t>(window.value("PoHod")) * 3'600'000U +
           static_cast<std::uint32_t>(window.value("PoMin")) * 60'000U;
}

}  // namespace

Scheduler::Scheduler(SchedulerParts parts) : parts_(parts) {}

void Scheduler::TimerTimer() {
    parts_.window.setText("cas", FormatCas(parts_.clock.GetTickCount() / 1000U));
    if (parts_.window.checked("Vyp1") && state_.Aktivne) {
        evaluateTimeOfDay();
    } else if (parts_.window.checked("Vyp2") && state_.Aktivne) {
        evaluateUptime();
    }
}

void Scheduler::evaluateTimeOfDay() {
    const LocalTimeOfDay now = parts_.clock.GetLocalTime();
    state_.AktHod = now.hour;
    state_.AktMin = now.minute;
    state_.AktSek = now.second;
    state_.AktMSek = now.millisecond;
    state_.Teraz = state_.AktHod * 3600U + state_.AktMin * 60U + state_.AktSek;

    const int hodina = parts_.window.value("hodina");
    const int minuta = parts_.window.value("Minuta");
    state_.Ciel =
        static_cast<std::uint32_t>(hodina) * 3600U + static_cast<std::uint32_t>(minuta) * 60U;

    // In the target second itself neither branch holds and Zostatok keeps the
    // seconds part that the previous evaluation left in it.
    if (state_.Ciel > state_.Teraz) {
        state_.Zostatok = state_.Ciel - state_.Teraz;
    } else if (state_.Teraz > state_.Ciel) {
        state_.Zostatok = kSecondsPerDay - state_.Teraz + state_.Ciel;
    }
    // The hint is the remaining time just written, not read back from the
    // label: in the tray that read is a question to the window system every
    // second for an answer the program already holds.
    parts_.window.setTrayHint(showRemaining());

    // Only hour and minute are compared: any tick in the target minute fires,
    // and the sequence switching the timer off makes it fire once.
    if (hodina == state_.AktHod && minuta == state_.AktMin) {
        SpustiVypnutie(TTypVypnutia::vtCas);
    }
}

void Scheduler::evaluateUptime() {
    const std::uint32_t previous = state_.Teraz;
    state_.Teraz = parts_.clock.GetTickCount();
    state_.Ciel = uptimeTargetMs(parts_.window);
    // Activation from the tray menu inside the confirmation dialog may write
    // Teraz again; the remaining time is worked out from this tick's readings.
    const std::uint32_t teraz = state_.Teraz;
    const std::uint32_t ciel = state_.Ciel;

    const bool insideWindow =
        ciel - kWindowHalfWidthMs < teraz && teraz < ciel + kWindowHalfWidthMs;
    // A suspend or a stalled event loop can carry the tick count from below
    // the window to beyond it between two readings; the schedule must not be
    // lost to that, so the jump counts as one tick inside the window.
    const bool windowJumpedOver =
        std::uint64_t{teraz} >= std::uint64_t{ciel} + kWindowHalfWidthMs &&
        std::uint64_t{previous} + kWindowHalfWidthMs <= ciel;
    if (insideWindow || windowJumpedOver) {
        SpustiVypnutie(TTypVypnutia::vtPo);
    }

    // Past the target nothing remains; the difference is not left to wrap
    // around to some 1193 hours.
    state_.Zostatok = teraz > ciel ? 0U : (ciel - teraz) / 1000U + 1U;
    showRemaining();
}

std::string Scheduler::showRemaining() {
    std::string remaining = FormatCas(state_.Zostatok);
    parts_.window.setText("OKolko", remaining);
    state_.Zostatok %= 60U;
    return remaining;
}

void Scheduler::Button1Click() {
    state_.Teraz = parts_.clock.GetTickCount();
    if (parts_.window.checked("Vyp2") && state_.Teraz > uptimeTargetMs(parts_.window)) {
        parts_.messageBox.ShowMessage(texts::kUptimePassed);
        parts_.window.setEnabled("Button1", true);
        parts_.window.setEnabled("Button3", false);
        parts_.window.setEnabled("Label12", false);
        parts_.window.setEnabled("OKolko", false);
        return;
    }
    parts_.window.setEnabled("Button1", false);
    parts_.window.setEnabled("Button3", true);
    state_.Aktivne = true;
    parts_.window.setText("Stav", texts::kAktivne);
    parts_.window.setEnabled("Label12", true);
    parts_.window.setEnabled("OKolko", true);
    parts_.rules.ZamkniVolby();
}

void Scheduler::Button3Click() {
    parts_.window.setEnabled("Button1", true);
    parts_.window.setEnabled("Button3", false);
    state_.Aktivne = false;
    parts_.window.setText("Stav", texts::kNeaktivne);
    parts_.window.setEnabled("Label12", false);
    parts_.window.setEnabled("OKolko", false);
    if (parts_.window.checked("Vyp1")) {
        parts_.rules.Vyp1Click();
    } else if (parts_.window.checked("Vyp2")) {
        parts_.rules.Vyp2Click();
    }
}

void Scheduler::SpustiVypnutie(TTypVypnutia mode) {
    switchTimer(false);
    if (parts_.window.checked("Zvuk")) {
        parts_.beeper.MessageBeep(MB_OK);
    }
    parts_.settings.UlozNastavenia();

    if (parts_.window.checked("Enter")) {
        parts_.window.setText("OKolko", FormatCas(0));
        parts_.confirmation.ShowModal();
        if (parts_.confirmation.cancelCaption() != texts::kConfirmGoAhead) {
            Button3Click();
            switchTimer(true);
            return;
        }
    }
    // After a time-of-day shutdown the timer stays off for good; an uptime
    // schedule stays armed and its ticks go on.
    if (mode == TTypVypnutia::vtPo) {
        switchTimer(true);
    }
    VypniWindows();
}

void Scheduler::switchTimer(bool on) {
    // Switching on restarts the period; a timer that runs already keeps it.
    if (parts_.window.timerEnabled("Timer") != on) {
        parts_.window.setTimerEnabled("Timer", on);
    }
}

void Scheduler::VypniWindows() {
    const std::string directory(winDir_.data(), strnlen(winDir_.data(), winDir_.size()));
    ShellRequest request;
    request.owner = parts_.window.Handle();
    request.operation = texts::kShellOpen;
    request.file = directory + texts::kExitProgram;
    request.parameters = texts::kExitParameters;
    request.directory = directory;
    request.showCommand = SW_SHOWDEFAULT;
    // The result is not examined: a failed start is not reported.
    (void)parts_.shell.ShellExecute(request);
}

void Scheduler::ReadWinDir(SystemDirectory& system) {
    (void)system.GetWindowsDirectoryA(winDir_.data(), 255);
}

}  // namespace zelvar::core
