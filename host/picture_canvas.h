// A canvas for the pictures of forms: a cairo image surface with the few
// shapes that controls are drawn from, and texts laid out with pango in a
// Japanese Gothic face. Coordinates are whole pixels, relative to the area
// entered last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tavwin/win_types.h>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;

namespace tavhost {

// A colour as 0xRRGGBB.
using Colour = uint32_t;

enum class HorizontalAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kCenter };

struct TextStyle {
  int pixelHeight = 12;  // the character height of the font
  bool bold = false;
  Colour colour = 0x000000;
  HorizontalAlign align = HorizontalAlign::kLeft;
  VerticalAlign valign = VerticalAlign::kCenter;
  bool wrap = false;      // break lines at words to fit the width
  bool mnemonic = false;  // "&x" underlines x, "&&" is one "&"
  bool ellipsis = false;  // a line too long for the box ends in "..."
};

class PictureCanvas {
 public:
  PictureCanvas(int width, int height);
  ~PictureCanvas();
  PictureCanvas(const PictureCanvas&) = delete;
  PictureCanvas& operator=(const PictureCanvas&) = delete;

  // Moves the origin to the area's top left and clips to the area and to
  // every area entered before; Leave goes back.
  void Enter(const RECT& area);
  void Leave();

  void Fill(const RECT& rect, Colour colour);
  // A frame of the given width inside the rectangle.
  void Frame(const RECT& rect, Colour colour, int width = 1);
  // A 3-D edge inside the rectangle: each ring is (top-left, bottom-right).
  void Edge(const RECT& rect, const std::vector<std::pair<Colour, Colour>>& rings);
  void Line(int x0, int y0, int x1, int y1, Colour colour);
  void Polygon(const std::vector<POINT>& points, Colour colour);
  // A circle in the square's rectangle, filled and outlined.
  void Circle(const RECT& square, Colour fill, Colour outline);
  void Dot(const RECT& square, Colour colour);
  void CheckMark(const RECT& box, Colour colour);
  void DashedFrame(const RECT& rect, Colour colour);

  // The text inside the box, clipped to it.
  void Text(const RECT& box, const std::string& utf8, const TextStyle& style);
  int TextWidth(const std::string& utf8, const TextStyle& style);

  // False with the reason when the file cannot be written.
  bool WritePng(const std::string& path, std::string* error);

 private:
  cairo_surface_t* m_surface;
  cairo_t* m_cairo;
  // A font map of the canvas's own, so that all it caches goes with it.
  PangoFontMap* m_fontMap;
  PangoContext* m_context;
};

}  // namespace tavhost
