// The command line, read before anything else of the program runs (so
// without an application object, as here): --help and --version answer and
// end the program, nothing starts it, anything else is refused in one line.
#include "qt/ui/command_line.h"

#include <gtest/gtest.h>

namespace zelvar::ui {
namespace {

// The program's own path goes first, as in a list of arguments from Qt, so read({}) hands over one
// entry and not an empty list.
CommandLineAnswer read(std::initializer_list<const char*> arguments) {
    QStringList list{QStringLiteral("/usr/bin/zelvar")};
    for (const char* argument : arguments) {
        list << QString::fromUtf8(argument);
    }
    return ReadCommandLine(list);
}

// The first line break has to be the last character: "a\nb\n" fails, since find stops at 1 while
// the size less one is 3. The test for empty comes first because back() on an empty string is
// undefined.
bool isOneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

TEST(CommandLine, WithoutArgumentsTheProgramStarts) {
    const CommandLineAnswer answer = read({});
    EXPECT_TRUE(answer.start);
    EXPECT_TRUE(answer.output.empty());
    EXPECT_TRUE(answer.error.empty());
}

TEST(CommandLine, HelpSaysWhatTheProgramDoesAndItsOptions) {
    for (const char* asked : {"--help", "-h"}) {
        SCOPED_TRACE(asked);
        const CommandLineAnswer answer = read({asked});
        EXPECT_FALSE(answer.start);
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_TRUE(answer.error.empty());
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // output begins with these two lines.
        EXPECT_EQ(answer.output.rfind("Usage: zelvar [options]\n"
                                      "Switches the computer off at a chosen time of day or "
                                      "after a chosen uptime.\n",
                                      0),
                  0U)
            << answer.output;
        EXPECT_NE(answer.output.find("--version"), std::string::npos);
    }
}

TEST(CommandLine, VersionTellsTheProgramsVersion) {
    for (const char* asked : {"--version", "-v"}) {
        SCOPED_TRACE(asked);
        const CommandLineAnswer answer = read({asked});
        EXPECT_FALSE(answer.start);
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_EQ(answer.output, std::string("Zelvar ") + ZELVAR_VERSION + "\n");
        EXPECT_TRUE(answer.error.empty());
    }
}

TEST(CommandLine, AnythingElseIsRefusedInOneLine) {
    struct Case {
        // Only refers to its strings' array, which lives as long as the table because the rows are
        // written in place; a copied Case must not outlive it.
        std::initializer_list<const char*> arguments;
        const char* says;
    };
    // A text that ends in a line break is the whole answer, the others only its beginning. After
    // "--" even "--help" is a plain argument, and "-platform" is read as one name, not as a row of
    // single letters.
    const Case cases[] = {
        {{"--tray"}, "zelvar: Unknown option 'tray'. Try 'zelvar --help'.\n"},
        {{"-platform", "xcb"}, "zelvar: Unknown option 'platform'."},
        {{"settings.reg"}, "zelvar: Unexpected argument 'settings.reg'. Try 'zelvar --help'.\n"},
        {{"--", "--help"}, "zelvar: Unexpected argument '--help'."},
        {{"--version=2"}, "zelvar: Unexpected value after '--version'."},
        {{"--help", "extra"}, "zelvar: Unexpected argument 'extra'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const CommandLineAnswer answer = read(c.arguments);
        EXPECT_FALSE(answer.start);
        EXPECT_EQ(answer.exitCode, kRefusedCommandLine);
        // Keeps the line above from passing with a constant of 0, which would report success to
        // the shell.
        EXPECT_NE(answer.exitCode, 0);
        EXPECT_TRUE(answer.output.empty());
        EXPECT_TRUE(isOneLine(answer.error)) << answer.error;
        EXPECT_EQ(answer.error.rfind(c.says, 0), 0U) << answer.error;
    }
}

}  // namespace
}  // namespace zelvar::ui
