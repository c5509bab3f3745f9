#pragma once

namespace zelvar::settings::names {

// The program's key below the root, as the open operation is given it.
inline constexpr const char* kKeyPath = "\\software\\Zelvar\\";

inline constexpr const char* kVyp = "Vyp";
inline constexpr const char* kHodina = "Hodina";
inline constexpr const char* kMinuta = "Minuta";
inline constexpr const char* kPoHod = "PoHod";
inline constexpr const char* kPoMin = "PoMin";
inline constexpr const char* kZvuk = "Zvuk";
inline constexpr const char* kTray = "Tray";
inline constexpr const char* kEnter = "Enter";
inline constexpr const char* kAktivovat = "Aktivovat";
inline constexpr const char* kX = "X";
inline constexpr const char* kY = "Y";

// The stored texts of the mode and of a flag.
inline constexpr const char* kTimeOfDay = "1";
inline constexpr const char* kUptime = "2";
inline constexpr const char* kTicked = "1";
inline constexpr const char* kCleared = "0";

}  // namespace zelvar::settings::names
