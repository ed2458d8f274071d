// A small Win32 program of the Wine tests.
//   vellaro_win_target X Y W H   a window that stands where an aircraft target of
//       the ATC client would be: it logs every mouse button and key it receives, with
//       screen positions, one line each on standard output ("press 1 100 300",
//       "release 3 100 300", "key F11", "key Return", typed characters as "key R"),
//       after a first line "ready".
//   vellaro_win_target client TITLE   prints "X Y W H T", the client area of the shown
//       window whose title begins so, in screen pixels, and T 1 when it is topmost
//   vellaro_win_target key F2   presses and releases a function key through
//       SendInput, into the window in front, once there is
//       one (15 s at most): Wine draws the frames itself on an X server without a window manager.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

void logButton(const char* what, int button, LPARAM lParam, HWND hwnd) {
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(hwnd, &p);
    std::printf("%s %d %ld %ld\n", what, button, p.x, p.y);
    std::fflush(stdout);
}

void logKey(WPARAM vk) {
    char name[32] = {};
    if (vk >= VK_F1 && vk <= VK_F24) {
        std::snprintf(name, sizeof name, "F%u", unsigned(vk - VK_F1 + 1));
    } else if (vk == VK_RETURN) {
        std::snprintf(name, sizeof name, "Return");
    } else {
        return; // character keys are logged by their character
    }
    std::printf("key %s\n", name);
    std::fflush(stdout);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        logButton("press", 1, lParam, hwnd);
        return 0;
    case WM_LBUTTONUP:
        logButton("release", 1, lParam, hwnd);
        return 0;
    case WM_RBUTTONDOWN:
        logButton("press", 3, lParam, hwnd);
        return 0;
    case WM_RBUTTONUP:
        logButton("release", 3, lParam, hwnd);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        logKey(wParam);
        return 0;
    case WM_CHAR:
        if (wParam > ' ' && wParam < 127) {
            std::printf("key %c\n", char(wParam));
            std::fflush(stdout);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

} // namespace

struct Search {
    const wchar_t* prefix;
    HWND found;
};

BOOL CALLBACK matchTitle(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t title[256] = {};
    GetWindowTextW(hwnd, title, 255);
    if (IsWindowVisible(hwnd) && wcsncmp(title, search->prefix, wcslen(search->prefix)) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

int clientArea(const char* titlePrefix) {
    wchar_t prefix[256] = {};
    MultiByteToWideChar(CP_UTF8, 0, titlePrefix, -1, prefix, 255);
    for (int i = 0; i < 150; ++i) {
        Search search{prefix, nullptr};
        EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
        RECT r{};
        if (search.found != nullptr && GetClientRect(search.found, &r)) {
            POINT origin{0, 0};
            ClientToScreen(search.found, &origin);
            const bool topmost = (GetWindowLongW(search.found, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            std::printf("%ld %ld %ld %ld %d\n", origin.x, origin.y, r.right, r.bottom,
                        topmost ? 1 : 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}

// A function key through SendInput, into the window in front.
int pressKey(const char* name) {
    const int n = name[0] == 'F' ? std::atoi(name + 1) : 0;
    if (n < 1 || n > 24) {
        return 2;
    }
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = WORD(VK_F1 + n - 1);
        i.ki.wScan = WORD(MapVirtualKeyW(i.ki.wVk, MAPVK_VK_TO_VSC));
    }
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, in, sizeof(INPUT)) == 2 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "client") == 0) {
        return clientArea(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "key") == 0) {
        return pressKey(argv[2]);
    }
    if (argc != 5) {
        std::fputs("usage: vellaro_win_target X Y W H | client TITLE | key FN\n", stderr);
        return 2;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"VellaroTarget";
    RegisterClassW(&wc);
    // No frame: the window's client area is exactly the rectangle asked for.
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"target", WS_POPUP | WS_VISIBLE,
                                std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]),
                                std::atoi(argv[4]), nullptr, nullptr, instance, nullptr);
    if (hwnd == nullptr) {
        std::fputs("cannot create the window\n", stderr);
        return 1;
    }
    UpdateWindow(hwnd);
    std::puts("ready");
    std::fflush(stdout);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
