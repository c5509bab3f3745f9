// The configuration folder by the XDG Base Directory rules, for the values
// of XDG_CONFIG_HOME and HOME that a session, a service or `env -i` gives.
#include "qt/platform/config_home.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace zelvar::platform {
namespace {

// An environment variable set or unset for the life of this, then as before.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          before_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                  : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(before_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }

    const char* name_;
    std::optional<QByteArray> before_;
};

// The home folder that the password database gives the user running the test.
QString homeOfTheUsersEntry() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? QFile::decodeName(entry->pw_dir) : QString();
}

constexpr const char* kFromTheDatabase = "<the user's entry>";

struct ConfigCase {
    const char* what;
    std::optional<QByteArray> xdgConfigHome;
    std::optional<QByteArray> home;
    const char* folder;  // kFromTheDatabase: .config in the entry's home folder
};

std::string Describe(const ConfigCase& c) {
    return c.what;
}
void PrintTo(const ConfigCase& c, std::ostream* out) {
    *out << Describe(c);
}

class ConfigHomeTest : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigHomeTest, FollowsTheXdgBaseDirectoryRules) {
    const ConfigCase& c = GetParam();
    const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
    const ScopedVariable home("HOME", c.home);
    if (std::string(c.folder) == kFromTheDatabase) {
        ASSERT_FALSE(homeOfTheUsersEntry().isEmpty()) << "the test's user has no entry";
        EXPECT_EQ(configHome(), homeOfTheUsersEntry() + QStringLiteral("/.config"));
        EXPECT_NE(configHome(), QStringLiteral("/.config"));
    } else {
        EXPECT_EQ(configHome(), QString::fromUtf8(c.folder));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ConfigHomeTest,
    testing::Values(
        ConfigCase{"XDG_CONFIG_HOME absolute", "/srv/cfg", "/home/jana", "/srv/cfg"},
        ConfigCase{"XDG_CONFIG_HOME with a trailing slash", "/srv/cfg/", "/home/jana", "/srv/cfg"},
        ConfigCase{"XDG_CONFIG_HOME relative is ignored", "cfg", "/home/jana",
                   "/home/jana/.config"},
        ConfigCase{"XDG_CONFIG_HOME dot relative is ignored", "./cfg", "/home/jana",
                   "/home/jana/.config"},
        ConfigCase{"XDG_CONFIG_HOME empty is ignored", "", "/home/jana", "/home/jana/.config"},
        ConfigCase{"XDG_CONFIG_HOME unset", std::nullopt, "/home/jana", "/home/jana/.config"},
        ConfigCase{"neither set", std::nullopt, std::nullopt, kFromTheDatabase},
        ConfigCase{"HOME empty", "relative", "", kFromTheDatabase}),
    test_cases::NamedBy(Describe));

}  // namespace
}  // namespace zelvar::platform
