#pragma once

#include <string_view>

namespace zelvar::core {

// Whether the shell may hand an address to the user's browser or mail
// program: "http:" or "https:" with a host ("http://www.example.sk/..."),
// or "mailto:" with a recipient; the scheme in either case. Any other
// scheme ("file:", "javascript:"), a plain path and a program are refused:
// they would start whatever program the system associates with them. So is
// an address with a character that may not stand in one unencoded (a
// control character, a blank, a quote, <>\^`{|}): a quote or a blank would
// end the address early in the command line the shell builds for the
// browser, and what followed would become the browser's own arguments.
// UTF-8 beyond ASCII is allowed (an internationalised host name).
bool IsOpenableAddress(std::string_view address);

}  // namespace zelvar::core
