#pragma once

namespace zelvar::core::texts {

// The application's title: the caption of the main window, of plain message
// boxes and of the boxes of the default exception handler.
inline constexpr const char* kApplicationTitle = "Zelvar";

// The status text of the schedule.
inline constexpr const char* kAktivne = "Aktívne";
inline constexpr const char* kNeaktivne = "Neaktívne";

// Activation of an uptime schedule whose target the uptime has passed already.
inline constexpr const char* kUptimePassed =
    "Systém Windows je spustený dlhšie ako čas, za ktorý sa má vypnúť. Prosím, opravte sa.";

// The confirmation dialog's answer that lets the shutdown go ahead.
inline constexpr const char* kConfirmGoAhead = "false";

// The system's exit routine, started from the system directory.
inline constexpr const char* kExitProgram = "\\RUNDLL32.EXE";
inline constexpr const char* kExitParameters = "user.exe,exitwindows";
inline constexpr const char* kShellOpen = "open";

}  // namespace zelvar::core::texts
