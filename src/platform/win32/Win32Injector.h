#pragma once

#include "platform/InputInjector.h"

namespace vellaro::win32 {

// Pointer and keys through user32: GetCursorPos, SetCursorPos and SendInput.
class Win32Injector : public InputInjector {
  public:
    QPoint cursorPos() const override;
    void setCursorPos(int x, int y) override;
    void mouse(MouseAction action) override;
    void sendKeys(const QString& keys) override;

  private:
    // The position a macro last read or set, and when (GetTickCount64): a click
    // right after carries it, so it lands there even where the system takes the
    // move in late (Wine: another program's late report of an earlier position).
    mutable QPoint known_;
    mutable unsigned long long knownAt_ = 0;
};

} // namespace vellaro::win32
