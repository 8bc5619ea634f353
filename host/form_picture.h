// A picture of a form for a person's eyes: the window tree that the
// stand-in holds for the form, drawn as a PNG. Every visible window is drawn
// at its rectangle, inside its parent's client area, with the look of its
// class and its text in its font (in a Japanese Gothic face); windows lower
// in z-order are drawn first, and before them those that clip their siblings.
#pragma once

#include <string>

#include <tavwin/win_types.h>

namespace tavhost {

// The size of a picture of the form: for a form view the size its template
// gives it (the frame may lay its window out larger), else the window's
// client area.
SIZE FormPictureSize(HWND form);

// Draws the window and the visible windows inside it into a PNG of the
// size, the window at the top left. False with the reason when it cannot.
bool DrawFormPicture(HWND form, const SIZE& size, const std::string& pngPath, std::string* error);

// Clicks a tab (from 0) of the first visible tab control inside the form
// (a property sheet's), as a user would. False with the reason when the
// form has no tabs or the click is refused.
bool ClickFormTab(HWND form, int index, std::string* error);

}  // namespace tavhost
