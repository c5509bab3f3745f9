// Uninstall.exe, which the installer puts beside Zelvar.exe and which the
// uninstall entry names: the uninstaller that users, scripts and deployment
// tools start, and whose exit status is the removal's.
//
// The uninstaller itself is NSIS's (Uninstall.dat in the same folder,
// written by the installer), and NSIS's uninstaller does not wait: started
// as it is, it copies itself into the temporary folder, starts the copy and
// ends at once with 0, before the copy has done anything. So this program
// does that copy's work itself and waits for it: it copies Uninstall.dat
// into a folder of its own in the temporary folder, runs the copy on its
// own installation's folder (_?=FOLDER, which makes NSIS's uninstaller do
// its work in place) with this program's own arguments, waits for it,
// removes the copy and ends with its status: 0 Zelvar removed, 1 cancelled,
// 2 refused since Zelvar runs, 3 failed (uninstaller.nsh); here also 3 when
// the uninstaller cannot be started.
//
// Once Zelvar is removed, the folder still holds this program, which runs
// and so cannot be deleted; Windows lets it be renamed, though, so it moves
// itself into the temporary folder (Zelvar-Uninstall.tmp, replaced by the
// next one) and removes the folder when nothing else is left in it. Only an
// installation on another drive than the temporary folder keeps it.
//
// Plain Win32: the program is small and needs nothing beside it.
#include <optional>
#include <string>

#include "win32/platform/windows_api.h"

namespace {

constexpr DWORD kFailed = 3;
constexpr wchar_t kUninstallerData[] = L"Uninstall.dat";
constexpr wchar_t kCopyName[] = L"Uninstall.exe";
constexpr wchar_t kRemovedSelf[] = L"Zelvar-Uninstall.tmp";

std::wstring moduleFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring folderOf(const std::wstring& path) {
    const auto slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring temporaryFolder() {
    std::wstring folder(MAX_PATH + 1, L'\0');
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0 || length >= folder.size()) {
        return {};
    }
    folder.resize(length);
    return folder;  // with its trailing backslash
}

// What follows the program's name on its command line, as it was given,
// by the rules by which Windows splits off the name: up to the closing
// quote when it starts with one, else up to the first blank.
std::wstring argumentsOf(const wchar_t* commandLine) {
    const wchar_t* rest = commandLine;
    if (*rest == L'"') {
        ++rest;
        while (*rest && *rest != L'"') {
            ++rest;
        }
        if (*rest) {
            ++rest;
        }
    } else {
        while (*rest && *rest != L' ' && *rest != L'\t') {
            ++rest;
        }
    }
    while (*rest == L' ' || *rest == L'\t') {
        ++rest;
    }
    return rest;
}

// NSIS's /S: a word of its own among the options, in capitals.
bool isSilent(const std::wstring& arguments) {
    for (std::size_t at = arguments.find(L"/S"); at != std::wstring::npos;
         at = arguments.find(L"/S", at + 1)) {
        const bool startsWord = at == 0 || arguments[at - 1] == L' ' || arguments[at - 1] == L'\t';
        const bool endsWord =
            at + 2 == arguments.size() || arguments[at + 2] == L' ' || arguments[at + 2] == L'\t';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

DWORD fail(const std::wstring& arguments, const std::wstring& why) {
    if (!isSilent(arguments)) {
        const std::wstring text = L"Zelvar sa nedá odinštalovať: " + why;
        MessageBoxW(nullptr, text.c_str(), L"Zelvar", MB_OK | MB_ICONSTOP);
    }
    return kFailed;
}

// Runs the uninstaller's copy on the folder and waits for its end; answers
// its exit status, or nothing when it could not be started.
std::optional<DWORD> runAndWait(const std::wstring& copy, const std::wstring& workFolder,
                                const std::wstring& arguments, const std::wstring& folder) {
    std::wstring commandLine = L"\"" + copy + L"\" ";
    if (!arguments.empty()) {
        commandLine += arguments + L" ";
    }
    // Last: NSIS takes the rest of the line as the folder.
    commandLine += L"_?=" + folder;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // In the copy's folder, so that it does not hold the installation's
    // folder as its current one either.
    if (!CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workFolder.c_str(), &startup, &process)) {
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    DWORD status = kFailed;
    if (WaitForSingleObject(process.hProcess, INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.hProcess, &status)) {
        status = kFailed;
    }
    CloseHandle(process.hProcess);
    return status;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring arguments = argumentsOf(GetCommandLineW());
    const std::wstring self = moduleFileName();
    const std::wstring folder = folderOf(self);
    const std::wstring temporary = temporaryFolder();
    if (folder.empty() || temporary.empty()) {
        return static_cast<int>(fail(arguments, L"neznámy priečinok."));
    }
    // Started from a prompt in its folder, it would hold the folder as its
    // current one, and the folder could not be removed.
    if (!SetCurrentDirectoryW(temporary.c_str())) {
        return static_cast<int>(fail(arguments, L"priečinok " + temporary + L" nie je."));
    }
    const std::wstring uninstaller = folder + L"\\" + kUninstallerData;
    const std::wstring workFolder =
        temporary + L"Zelvar-Uninstall-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring copy = workFolder + L"\\" + kCopyName;
    if (!CreateDirectoryW(workFolder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return static_cast<int>(
            fail(arguments, L"priečinok " + workFolder + L" sa nedá vytvoriť."));
    }
    if (!CopyFileW(uninstaller.c_str(), copy.c_str(), FALSE)) {
        RemoveDirectoryW(workFolder.c_str());
        return static_cast<int>(fail(arguments, uninstaller + L" sa nedá skopírovať."));
    }
    const std::optional<DWORD> status = runAndWait(copy, workFolder, arguments, folder);
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(workFolder.c_str());
    if (!status) {
        return static_cast<int>(fail(arguments, copy + L" sa nedá spustiť."));
    }
    if (*status == 0) {
        const std::wstring removed = temporary + kRemovedSelf;
        if (MoveFileExW(self.c_str(), removed.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            // Only when empty: never what the user put there.
            RemoveDirectoryW(folder.c_str());
        }
    }
    return static_cast<int>(*status);
}
