#pragma once

struct SDL_Window;

namespace vork {

// Asks the window manager for a dialog's frame on an X11 window of SDL's that is not yet shown: a
// title, a border and a close box, no minimise or maximise box, and no minimising or maximising
// (_MOTIF_WM_HINTS, which openbox, xfwm, KWin and Mutter read). The window type alone
// (_NET_WM_WINDOW_TYPE_DIALOG) leaves a window manager free to offer minimising. Does nothing on a
// window that is not an X11 one.
void AskForDialogFrame(SDL_Window* window);

} // namespace vork
