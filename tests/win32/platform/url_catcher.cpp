// Stands in for the browser and the mail program in the shell's tests: the
// test registers it for http, https and mailto. It appends the address it was
// given to the log file and tells the waiting test through its named event.
//   url_catcher.exe LOG-FILE EVENT-NAME ADDRESS
#include <cstdio>
#include <string>

#include "win32/platform/utf16.h"

#include "win32/platform/windows_api.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        return 2;
    }
    FILE* log = _wfopen(argv[1], L"ab");
    if (log == nullptr) {
        return 1;
    }
    const std::string address = zelvar::win32::platform::ToUtf8(argv[3]) + "\n";
    std::fwrite(address.data(), 1, address.size(), log);
    std::fclose(log);
    HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (event == nullptr) {
        return 1;
    }
    SetEvent(event);
    CloseHandle(event);
    return 0;
}
