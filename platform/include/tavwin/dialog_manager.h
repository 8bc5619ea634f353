// The dialog manager: dialog windows built from templates, and the keyboard
// interface of a dialog (Enter presses the default button, Escape cancels).
#pragma once

#include "tavwin/resources.h"
#include "tavwin/win_types.h"

// Creates the dialog (class #32770, or the template's style on it) with its
// controls, the initial items of its combo boxes, then sends WM_INITDIALOG;
// when that answers TRUE the first tab stop gets the focus. The creation
// parameters reach WM_CREATE, the initialisation parameter WM_INITDIALOG.
// Null when the dialog or one of its controls cannot be created.
HWND CreateDialogIndirectParamA(HINSTANCE instance, const tavwin::DialogTemplate* dialog, HWND parent,
                                LPVOID createParams, LPARAM initParam);

// Handles Enter and Escape pressed in the dialog (the message's window is
// the dialog or inside it): Enter clicks the focused push button or else
// the default one (IDOK when there is none; nothing when it is disabled),
// Escape sends IDCANCEL. Answers whether it handled the message.
BOOL IsDialogMessageA(HWND dialog, MSG* msg);

namespace tavwin {

// Dialog units to pixels, with the fixed base units of this stand-in.
RECT DialogUnitsToPixels(const RECT& units);

}  // namespace tavwin
