// How each window class looks in a picture of a form: one drawing function
// per class, reading the window's state through its messages, as the
// control would paint itself. A drawing draws inside the window's client
// area; the border around it (WS_BORDER, a client or static edge) is drawn
// once for every class.
#pragma once

#include <string>

#include "host/picture_canvas.h"

namespace tavhost {

// A window to draw, with the canvas's origin at its top left.
struct PaintedWindow {
  HWND window = nullptr;
  std::string className;
  RECT bounds{};  // the whole window
  RECT client{};  // inside its border
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;  // UTF-8
  TextStyle font;    // the window's font, black
  bool enabled = true;
  bool focused = false;
};

using ControlDrawing = void (*)(PictureCanvas& canvas, const PaintedWindow& window);

// The drawing of a window class (compared without case); a marked outline
// with the class name for a class that has none.
ControlDrawing DrawingOf(const std::string& className);

// How wide the window's border is on each side.
int BorderWidth(const PaintedWindow& window);
void DrawBorder(PictureCanvas& canvas, const PaintedWindow& window);

}  // namespace tavhost
