#include "platform/qt/NativeBackend.h"
#include "platform/win32/Win32Injector.h"

#include <QDir>
#include <QFileInfo>
#include <QWindow>

#include <cstdio>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vellaro::native {

std::unique_ptr<InputInjector> createInputInjector() {
    return std::make_unique<win32::Win32Injector>();
}

std::jthread warmUpFonts() {
    return {}; // Windows keeps its fonts ready
}

void prepareInputInjector(InputInjector&) {
    // SendInput needs no connection of its own.
}

bool setTopMost(QWindow& window, bool on) {
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    if (hwnd == nullptr) {
        return false;
    }
    // Only the z-order changes: no move, no size, no activation.
    return SetWindowPos(hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != 0;
}

void routeQtMessages() {
    // Started from a terminal (or under Wine) a windowed program still has a standard
    // error; Qt's default handler would only call OutputDebugString.
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE) {
        return;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fflush(stderr);
    });
}

QString missingDisplayMessage() {
    return {}; // a Windows desktop always has one
}

QString proControllerMacroFile() {
    // The classic place on a German Windows; "Programme" is only a link to the 64-bit
    // program folder there, so the 32-bit client's own folder is looked at as well.
    const QString classic = QStringLiteral("c:/Programme/ProController/shortcut.txt");
    QStringList candidates{classic};
    for (const char* variable : {"ProgramFiles(x86)", "ProgramFiles"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty()) {
            candidates << QDir::fromNativeSeparators(folder) +
                              QStringLiteral("/ProController/shortcut.txt");
        }
    }
    for (const QString& file : candidates) {
        if (QFileInfo::exists(file)) {
            return file;
        }
    }
    return classic;
}

void onTerminationRequest(std::function<void()>) {
    // Windows ends a windowed program by closing its windows or through the end of
    // the session, both of which already run the console's shut-down.
}

} // namespace vellaro::native
