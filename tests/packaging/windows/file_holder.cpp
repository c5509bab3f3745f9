// Holds a file open as another program may (a virus scanner, a backup): it
// can be read and written meanwhile, but not deleted. For the tests of what
// the uninstaller and the installer do when they cannot remove a file:
//   file_holder FILE RELEASE
// prints "held" once the file is open and lets it go when the file RELEASE
// appears. Answers 1 when FILE cannot be opened.
#include <cstdio>

#include "win32/platform/windows_api.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::printf("usage: file_holder FILE RELEASE\n");
        return 2;
    }
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::printf("cannot open: %lu\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES) {
        Sleep(20);
    }
    CloseHandle(file);
    return 0;
}
