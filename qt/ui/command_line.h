#pragma once

#include <QStringList>
#include <optional>
#include <string>

namespace zelvar::ui {

// What the command line asks for. Zelvar takes no arguments of its own
// beyond the two every desktop program answers, --help and --version; any
// other is refused, Qt's own options (-platform, -display...) included:
// the display is chosen from the environment (see DisplayPlatform).
struct CommandLineAnswer {
    // Whether the program is to start; otherwise it ends with exitCode
    // after writing output to stdout and error to stderr.
    bool start = true;
    int exitCode = 0;
    std::string output;
    std::string error;
};

// The exit status of a refused command line, as for any misuse of a
// command.
inline constexpr int kRefusedCommandLine = 2;

// arguments: the program's name first, as in argv.
CommandLineAnswer ReadCommandLine(const QStringList& arguments);

// Reads the program's own command line before anything else and writes
// what it asks for; the exit status when the program is not to start.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace zelvar::ui
