// The window procedures of the built-in classes, and the user input that
// each control takes besides its messages (what a mouse click would do).
#pragma once

#include "tavwin/win_types.h"

namespace tavwin {

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT UpDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT HeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A click on a button: an automatic check box or radio button changes its
// state first, then the parent gets BN_CLICKED.
void ClickButton(HWND button);
// The user picks an item of the list: the selection, then CBN_SELCHANGE.
void SelectComboBoxItem(HWND comboBox, int index);
// One click on an arrow: the buddy is read, the position steps and is
// clamped, the buddy is rewritten; UDN_DELTAPOS may refuse the step.
void StepUpDown(HWND upDown, bool up);
// A click on a tab: TCN_SELCHANGING (which may refuse), then TCN_SELCHANGE.
void ClickTab(HWND tab, int index);
// A click (or double click) on a row; a row outside the list is the empty
// area below the rows, which clears the selection.
void ClickListViewRow(HWND listView, int row, bool doubleClick);

}  // namespace tavwin
