// The dialog manager: dialog windows built from templates, and the keyboard
// interface of a dialog (Enter presses the default button, Escape cancels,
// Tab and Shift+Tab move the focus).
#pragma once

#include "tavwin/resources.h"
#include "tavwin/win_types.h"

// Creates the dialog (class #32770, or the template's style on it) with its
// controls, the initial items of its combo boxes, then sends WM_INITDIALOG;
// when that answers TRUE the first tab stop gets the focus. With DS_SETFONT
// the dialog and each control get the template's font (WM_SETFONT), and the
// rectangles are in the base units of that font, else of the system font
// (DS_FIXEDSYS alone means the system font too). DS_CONTROL makes the
// dialog a control parent. The creation parameters reach WM_CREATE, the
// initialisation parameter WM_INITDIALOG. Null when the dialog or one of its
// controls cannot be created.
HWND CreateDialogIndirectParamA(HINSTANCE instance, const tavwin::DialogTemplate* dialog, HWND parent,
                                LPVOID createParams, LPARAM initParam);

// Handles Enter, Escape and Tab pressed in the dialog (the message's window
// is the dialog or inside it): Enter clicks the focused push button or else
// the default one (IDOK when there is none; nothing when it is disabled),
// Escape sends IDCANCEL. Tab moves the focus to the next visible, enabled
// control with WS_TABSTOP in z-order, Shift+Tab (GetKeyState) to the
// previous one, both wrapping round; a visible, enabled child with
// WS_EX_CONTROLPARENT is no stop itself: its own controls take its place in
// the order. An edit reached by Tab has its text selected. Answers whether
// it handled the message.
BOOL IsDialogMessageA(HWND dialog, MSG* msg);

namespace tavwin {

// The font that a template gives its dialog and controls: with DS_SETFONT
// the template's face, size (at 96 dots per inch), weight and character
// set; null without.
HFONT DialogFont(const DialogTemplate& dialog);
// The base units of the template's rectangles: of its font, or of the
// system font without one.
SIZE DialogBaseUnits(const DialogTemplate& dialog);

}  // namespace tavwin
