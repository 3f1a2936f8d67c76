#pragma once

#include "platform/forms/Form.h"

#include <string>
#include <string_view>

namespace vork {

// The window a hint is shown in: a borderless top-level window that never takes the focus, filled
// with the application's HintColor inside a one-pixel black frame, with the hint's lines in black.
// The application opens and closes the one it keeps (TApplication::HintWindow).
class THintWindow : public TForm {
public:
    explicit THintWindow(TComponent* owner);

    // The size the window needs for `text` (every line of it; "\r\n", "\n" or "\r" break lines), at (0, 0).
    [[nodiscard]] TRect CalcHintRect(std::string_view text);
    // Shows `text` with the window's client area at `rect` (screen coordinates), moving and sizing
    // the window that is already open.
    void ActivateHint(TRect const& rect, std::string const& text);
    // The text shown (the caption of the window).
    [[nodiscard]] std::string const& Text() const { return Caption(); }

protected:
    void PaintWindow(TCanvas& canvas) override;
};

// The part of a hint before its first "|" (the whole hint without one): what a hint window shows.
[[nodiscard]] std::string_view GetShortHint(std::string_view hint);
// The part after its first "|" (the whole hint without one): what a status line shows.
[[nodiscard]] std::string_view GetLongHint(std::string_view hint);

} // namespace vork
