// The resources as a program linked with them sees them: its own version
// block, its icons and its manifest in effect.
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generated/maker_data.h"
#include "win32/platform/utf16.h"
#include "win32/resources/resource_ids.h"

#include "win32/platform/windows_api.h"

namespace zelvar::win32 {
namespace {

using platform::ToUtf8;

std::vector<unsigned char> ownVersionBlock() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<unsigned char> block(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) {
        block.clear();
    }
    return block;
}

TEST(VersionBlock, HoldsOneSlovakTranslationWithEveryField) {
    std::vector<unsigned char> block = ownVersionBlock();
    ASSERT_FALSE(block.empty());

    void* data = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &data, &length));
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(data);
    EXPECT_EQ(translation[0], 0x041B);  // Slovak
    EXPECT_EQ(translation[1], 1250);    // its code page, 04E2

    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &data, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(data);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(1, 2));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    const std::string copyright = std::string("© ") + ui::maker::kYear + " " + ui::maker::kName;
    const std::string comments = std::string(ui::maker::kWebAddress) + " " + ui::maker::kEmail;
    struct Field {
        const wchar_t* name;
        std::string value;
    };
    for (const Field& field :
         {Field{L"ProductVersion", "2.1.0.0"}, Field{L"FileVersion", "1.0.0.0"},
          Field{L"ProductName", "Zelvar"}, Field{L"InternalName", "Zelvar"},
          Field{L"OriginalFilename", "Zelvar.exe"}, Field{L"CompanyName", ui::maker::kName},
          Field{L"LegalCopyright", copyright}, Field{L"Comments", comments},
          Field{L"FileDescription", ""}, Field{L"LegalTrademarks", ""}}) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041B04E2\\") + field.name;
        data = nullptr;
        length = 0;
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), &data, &length))
            << ToUtf8(field.name);
        const std::wstring text = length ? static_cast<const wchar_t*>(data) : L"";
        EXPECT_EQ(ToUtf8(text), field.value) << ToUtf8(field.name);
    }
}

SIZE iconSize(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) {
        return {0, 0};
    }
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return {colour.bmWidth, colour.bmHeight};
}

// The colour of one pixel of an icon, drawn on white.
COLORREF pixelOf(HICON icon, int size, int x, int y) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ previous = SelectObject(memory, canvas);
    RECT all{0, 0, size, size};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(memory, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    const COLORREF colour = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colour;
}

TEST(Icons, TheApplicationIconAndTheTrayPicturesLoadAtTheirSizes) {
    struct Case {
        int id;
        int size;
        POINT spot;
        COLORREF colour;
    };
    const HINSTANCE self = GetModuleHandleW(nullptr);
    for (const Case& row : {
             // a yellow dot on the casing's top edge, as in the Linux icon
             Case{ZELVAR_ICON_APPLICATION, 32, {15, 3}, RGB(255, 255, 0)},
             Case{ZELVAR_ICON_APPLICATION, 16, {7, 1}, RGB(255, 255, 0)},
             // the middle of the white cross
             Case{ZELVAR_ICON_TRAY_CROSS, 16, {7, 7}, RGB(255, 255, 255)},
             // the red disc, and the corner where the white shows through
             Case{ZELVAR_ICON_TRAY_CROSS, 16, {3, 7}, RGB(220, 0, 0)},
             Case{ZELVAR_ICON_TRAY_CROSS, 16, {0, 0}, RGB(255, 255, 255)},
             // the yellow disc and the exclamation mark's stroke
             Case{ZELVAR_ICON_TRAY_EXCLAMATION, 16, {4, 8}, RGB(255, 224, 0)},
             Case{ZELVAR_ICON_TRAY_EXCLAMATION, 16, {8, 5}, RGB(0, 0, 0)},
         }) {
        auto icon = static_cast<HICON>(
            LoadImageW(self, MAKEINTRESOURCEW(row.id), IMAGE_ICON, row.size, row.size, 0));
        ASSERT_NE(icon, nullptr) << row.id;
        const SIZE size = iconSize(icon);
        EXPECT_EQ(size.cx, row.size) << row.id;
        EXPECT_EQ(size.cy, row.size) << row.id;
        EXPECT_EQ(pixelOf(icon, row.size, row.spot.x, row.spot.y), row.colour)
            << row.id << " at " << row.spot.x << ", " << row.spot.y;
        DestroyIcon(icon);
    }
}

TEST(Manifest, TheCommonControlsAreVersionSix) {
    // Version 6 lives in the side-by-side store, where only a manifest's
    // dependency leads; without one the system folder's version 5 loads.
    // (Wine's version 6 answers DllGetVersion with 5.81, so the place is
    // what tells them apart.)
    HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::string file = ToUtf8(path);
    for (char& c : file) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_NE(file.find("\\winsxs\\"), std::string::npos) << file;
    EXPECT_NE(file.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
        << file;
}

TEST(Manifest, AsksForNoElevationAndNoUtf8CodePageAndIsPerMonitorAware) {
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
    const std::string manifest(bytes, SizeofResource(nullptr, found));
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
    // The program's texts go through the W functions, whatever the ANSI
    // code page of the system.
    EXPECT_NE(GetACP(), static_cast<UINT>(CP_UTF8));
}

TEST(Manifest, TheProcessIsAwareOfEachMonitorsDpi) {
    // Looked up: the declarations are newer than the Windows the build
    // targets. 2 is DPI_AWARENESS_PER_MONITOR_AWARE.
    HMODULE user = GetModuleHandleW(L"user32.dll");
    const auto getAwarenessContext = reinterpret_cast<HANDLE(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(user, "GetThreadDpiAwarenessContext")));
    const auto awarenessOf = reinterpret_cast<int(WINAPI*)(HANDLE)>(
        reinterpret_cast<void*>(GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")));
    ASSERT_NE(getAwarenessContext, nullptr);
    ASSERT_NE(awarenessOf, nullptr);
    EXPECT_EQ(awarenessOf(getAwarenessContext()), 2);
}

}  // namespace
}  // namespace zelvar::win32
