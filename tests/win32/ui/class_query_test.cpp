// A control's answer asked of its class's own procedure, past the
// subclasses that every message to it would otherwise go through.
#include <string>

#include <gtest/gtest.h>

#include "tests/win32/ui/win32_test_support.h"
#include "win32/ui/class_query.h"

#include "win32/platform/windows_api.h"

#include <commctrl.h>

namespace zelvar::win32::ui {
namespace {

// A subclass that counts what passes it and answers every question wrongly.
LRESULT CALLBACK LyingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR seen) {
    if (message == WM_GETTEXT || message == BM_GETCHECK) {
        ++*reinterpret_cast<int*>(seen);
        if (message == WM_GETTEXT && wParam > 1) {
            reinterpret_cast<wchar_t*>(lParam)[0] = L'?';
            reinterpret_cast<wchar_t*>(lParam)[1] = L'\0';
            return 1;
        }
        return BST_UNCHECKED;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

TEST(AskClassProcedure, AnswersWhatTheControlHoldsWithoutPassingItsSubclasses) {
    testing::TestWindow parent(200, 80);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND edit = CreateWindowExW(0, L"EDIT", L"23", WS_CHILD | ES_READONLY, 0, 0, 40, 20,
                                parent.handle(), nullptr, instance, nullptr);
    HWND radio = CreateWindowExW(0, L"BUTTON", L"Vyp1", WS_CHILD | BS_RADIOBUTTON, 0, 30, 80, 20,
                                 parent.handle(), nullptr, instance, nullptr);
    ASSERT_TRUE(edit && radio);
    SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
    int seen = 0;
    SetWindowSubclass(edit, &LyingSubclass, 1, reinterpret_cast<DWORD_PTR>(&seen));
    SetWindowSubclass(radio, &LyingSubclass, 1, reinterpret_cast<DWORD_PTR>(&seen));

    wchar_t text[16] = {};
    EXPECT_EQ(AskClassProcedure(edit, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text)),
              2);
    EXPECT_EQ(std::wstring(text), L"23");
    EXPECT_EQ(AskClassProcedure(radio, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(seen, 0);

    // The same questions as messages meet the subclass.
    GetWindowTextW(edit, text, static_cast<int>(std::size(text)));
    EXPECT_EQ(std::wstring(text), L"?");
    EXPECT_EQ(SendMessageW(radio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(seen, 2);

    RemoveWindowSubclass(edit, &LyingSubclass, 1);
    RemoveWindowSubclass(radio, &LyingSubclass, 1);
    DestroyWindow(radio);
    DestroyWindow(edit);
}

}  // namespace
}  // namespace zelvar::win32::ui
