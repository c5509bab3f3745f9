// Which addresses the shell may hand to the browser or the mail program.
#include "core/openable_address.h"

#include <gtest/gtest.h>

namespace zelvar::core {
namespace {

// The scheme is matched without regard to case. A user name, a port, a bracketed IPv6 host and
// letters beyond ASCII are accepted as they stand.
TEST(IsOpenableAddress, WebAddressesWithAHostAndMailAddressesWithARecipient) {
    for (const char* address : {
             "http://www.example.sk/",
             "https://www.example.sk/zelvar/index.html?jazyk=sk#stiahnut",
             "HTTPS://www.example.sk",
             "http://jana@www.example.sk:8080/",
             "http://[::1]/",
             "http://www.príklad.sk/",
             "mailto:autor@example.sk",
             "MailTo:autor@example.sk?subject=Zelvar",
         }) {
        EXPECT_TRUE(IsOpenableAddress(address)) << address;
    }
}

TEST(IsOpenableAddress, RefusesOtherSchemesAndAddressesThatLackTheirHostOrRecipient) {
    const struct {
        const char* what;
        const char* address;
    } cases[] = {
        {"nothing", ""},
        {"a file address", "file:///etc/passwd"},
        {"a plain file", "/etc/passwd"},
        {"a program", "C:\\windows\\system32\\cmd.exe"},
        {"another scheme", "ftp://ftp.example.sk/"},
        {"a script", "javascript:alert(1)"},
        {"a scheme that starts like one", "httpx://www.example.sk/"},
        {"web address without host", "http://"},
        {"web address with only a port", "http://:80/"},
        {"web address with only a user", "http://jana@/"},
        {"web address without its slashes", "http:www.example.sk"},
        {"web address without scheme", "www.example.sk"},
        {"mail address without recipient", "mailto:"},
        {"mail address with only a subject", "mailto:?subject=Zelvar"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(IsOpenableAddress(c.address)) << c.what;
    }
}

// A quote or a blank would end the address early in the browser's command
// line, and what followed would become its own arguments.
TEST(IsOpenableAddress, RefusesCharactersThatMayNotStandInAnAddressUnencoded) {
    // Scheme and host or recipient are in order in each of these, so only the forbidden character
    // can cause the refusal. 0x7F is a control character and refused, although the bytes above it
    // pass in "príklad". Its escape stands last in the literal because a hex escape also swallows
    // any hex digits after it.
    for (const char* address : {
             "http://www.example.sk/\" --new-window",
             "http://www.example.sk/ a",
             "http://www.example.sk/\ta",
             "http://www.example.sk/\x7F",
             "mailto:autor@example.sk\n",
             "http://www.example.sk/<a>",
             "http://www.example.sk/a\\b",
             "http://www.example.sk/{a}",
             "http://www.example.sk/a|b",
             "http://www.example.sk/a^b",
             "http://www.example.sk/a`b",
         }) {
        EXPECT_FALSE(IsOpenableAddress(address)) << address;
    }
}

}  // namespace
}  // namespace zelvar::core
