/*
 * Draws shapes and text with cairo and pango on a surface that starts out white, and writes it as
 * a PNG. Upright shapes such as frames, edges and straight lines are put together from Fill and so
 * cover whole pixels; outlines that cairo strokes are moved by half a pixel to the same end. Text
 * and TextWidth share LayOut, so that measuring and drawing use the same font and the same
 * handling of mnemonics. Enter and Leave work on cairo's stack of saved states and have to be
 * paired.
 */
#include "host/picture_canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace tavhost {
namespace {

constexpr const char* kFontFamily = "IPAGothic";

int Width(const RECT& rect) { return rect.right - rect.left; }

// A Latin word, blanks around it allowed: Win32's word break never splits
// one, so a word too long for its line is clipped instead.
bool IsOneLatinWord(const std::string& utf8) {
  const size_t first = utf8.find_first_not_of(' ');
  // Nothing but blanks counts as one word too, as there is nothing to break.
  if (first == std::string::npos) return true;
  const std::string word = utf8.substr(first, utf8.find_last_not_of(' ') - first + 1);
  // A byte from 0x80 up belongs to a character outside ASCII, such as a Japanese one, and such
  // text may be broken between characters. " Reset " passes, "PLL on" does not.
  return std::all_of(word.begin(), word.end(), [](char c) { return c != ' ' && static_cast<unsigned char>(c) < 0x80; });
}
int Height(const RECT& rect) { return rect.bottom - rect.top; }

void SetColour(cairo_t* cairo, Colour colour) {
  // Each channel is scaled from 0-255 to 0-1: 0xFF8000 gives 1.0, about 0.5 and 0.
  cairo_set_source_rgb(cairo, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
}

// The length of the UTF-8 character that starts with the byte.
size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// A text with its mnemonic prefix taken out: the byte range to underline.
struct PlainText {
  std::string text;
  size_t underlineStart = 0;
  size_t underlineEnd = 0;
};

// The range counts bytes of the stripped text, as pango expects. "&File" gives "File" with 0 to 1
// underlined; "A && &B" gives "A & B" with 4 to 5.
PlainText WithoutMnemonic(const std::string& utf8) {
  PlainText plain;
  for (size_t i = 0; i < utf8.size();) {
    if (utf8[i] != '&') {
      plain.text += utf8[i++];
      continue;
    }
    // A single "&" at the very end marks no character and is dropped.
    if (i + 1 >= utf8.size()) break;
    if (utf8[i + 1] == '&') {
      plain.text += '&';
      i += 2;
      continue;
    }
    // Limited to the bytes that are left, in case the text ends in the middle of a character.
    const size_t length = std::min(CharacterLength(static_cast<unsigned char>(utf8[i + 1])), utf8.size() - i - 1);
    // Only the first mnemonic is underlined. An end of 0 can stand for "none yet" because a found
    // range is at least one byte long.
    if (plain.underlineEnd == 0) {
      plain.underlineStart = plain.text.size();
      plain.underlineEnd = plain.text.size() + length;
    }
    plain.text += utf8.substr(i + 1, length);
    i += 1 + length;
  }
  return plain;
}

// A pango layout of the text in the style; the caller unrefs it.
PangoLayout* LayOut(cairo_t* cairo, PangoContext* context, const std::string& utf8, const TextStyle& style, int width) {
  pango_cairo_update_context(cairo, context);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kFontFamily);
  // An absolute size is in device units, so the pixel height holds whatever the resolution; the
  // scale is there because pango counts in fractions of a unit.
  pango_font_description_set_absolute_size(font, style.pixelHeight * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  const PlainText plain = style.mnemonic ? WithoutMnemonic(utf8) : PlainText{utf8, 0, 0};
  pango_layout_set_text(layout, plain.text.c_str(), static_cast<int>(plain.text.size()));
  PangoAttrList* attributes = pango_attr_list_new();
  // Win32 never hyphenates a broken line.
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  if (plain.underlineEnd > plain.underlineStart) {
    PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    underline->start_index = static_cast<guint>(plain.underlineStart);
    underline->end_index = static_cast<guint>(plain.underlineEnd);
    pango_attr_list_insert(attributes, underline);
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  // Pango shortens a line only when it knows a width. Without wrap or ellipsis no width is set,
  // and the text keeps its natural length.
  if (style.ellipsis && !style.wrap && width > 0) {
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  if (style.wrap && width > 0) {
    pango_layout_set_width(layout, width * PANGO_SCALE);
    // Lines break between words, and inside a word only when it does not fit on a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Wrapped lines differ in length, so pango has to align each one; a single line is placed by
    // Text instead.
    const PangoAlignment alignment = style.align == HorizontalAlign::kCenter  ? PANGO_ALIGN_CENTER
                                     : style.align == HorizontalAlign::kRight ? PANGO_ALIGN_RIGHT
                                                                              : PANGO_ALIGN_LEFT;
    pango_layout_set_alignment(layout, alignment);
  }
  return layout;
}

}  // namespace

// A size below 1 is raised to 1. The members are built in the order they are declared, each from
// the one before it where it needs one, and the destructor releases them in reverse.
PictureCanvas::PictureCanvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), std::max(height, 1))),
      m_cairo(cairo_create(m_surface)),
      m_fontMap(pango_cairo_font_map_new()),
      m_context(pango_font_map_create_context(m_fontMap)) {
  SetColour(m_cairo, 0xFFFFFF);
  cairo_paint(m_cairo);
}

PictureCanvas::~PictureCanvas() {
  g_object_unref(m_context);
  g_object_unref(m_fontMap);
  cairo_destroy(m_cairo);
  cairo_surface_destroy(m_surface);
}

// Origin and clip are both part of the saved state, so one restore brings back both. Entering an
// area at 10, 20 and then one at 5, 5 inside it puts the origin at 15, 25.
void PictureCanvas::Enter(const RECT& area) {
  cairo_save(m_cairo);
  cairo_translate(m_cairo, area.left, area.top);
  cairo_rectangle(m_cairo, 0, 0, Width(area), Height(area));
  cairo_clip(m_cairo);
}

void PictureCanvas::Leave() { cairo_restore(m_cairo); }

void PictureCanvas::Fill(const RECT& rect, Colour colour) {
  if (Width(rect) <= 0 || Height(rect) <= 0) return;
  SetColour(m_cairo, colour);
  cairo_rectangle(m_cairo, rect.left, rect.top, Width(rect), Height(rect));
  cairo_fill(m_cairo);
}

void PictureCanvas::Frame(const RECT& rect, Colour colour, int width) {
  // Keeps the bands from reaching past the opposite side: a width of 5 in a tall box 4 pixels wide
  // becomes 3.
  const int across = std::min({width, Width(rect) / 2 + 1, Height(rect) / 2 + 1});
  Fill(RECT{rect.left, rect.top, rect.right, rect.top + across}, colour);
  Fill(RECT{rect.left, rect.bottom - across, rect.right, rect.bottom}, colour);
  Fill(RECT{rect.left, rect.top, rect.left + across, rect.bottom}, colour);
  Fill(RECT{rect.right - across, rect.top, rect.right, rect.bottom}, colour);
}

void PictureCanvas::Edge(const RECT& rect, const std::vector<std::pair<Colour, Colour>>& rings) {
  RECT ring = rect;
  for (const auto& [topLeft, bottomRight] : rings) {
    if (Width(ring) <= 0 || Height(ring) <= 0) return;
    // The bottom and right strips run the full length while the top and left ones stop a pixel
    // short, so the top-right and bottom-left corners take the bottom-right colour.
    Fill(RECT{ring.left, ring.bottom - 1, ring.right, ring.bottom}, bottomRight);
    Fill(RECT{ring.right - 1, ring.top, ring.right, ring.bottom}, bottomRight);
    Fill(RECT{ring.left, ring.top, ring.right - 1, ring.top + 1}, topLeft);
    Fill(RECT{ring.left, ring.top, ring.left + 1, ring.bottom - 1}, topLeft);
    ring = RECT{ring.left + 1, ring.top + 1, ring.right - 1, ring.bottom - 1};
  }
}

void PictureCanvas::Line(int x0, int y0, int x1, int y1, Colour colour) {
  if (x0 == x1 || y0 == y1) {
    // Both end points are drawn, hence the + 1: from 0, 5 to 3, 5 fills 4 pixels.
    Fill(RECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1}, colour);
    return;
  }
  SetColour(m_cairo, colour);
  cairo_set_line_width(m_cairo, 1);
  // Half a pixel leads to the middle of a pixel; on whole coordinates a line of width 1 would
  // straddle two.
  cairo_move_to(m_cairo, x0 + 0.5, y0 + 0.5);
  cairo_line_to(m_cairo, x1 + 0.5, y1 + 0.5);
  cairo_stroke(m_cairo);
}

void PictureCanvas::Polygon(const std::vector<POINT>& points, Colour colour) {
  if (points.empty()) return;
  SetColour(m_cairo, colour);
  cairo_move_to(m_cairo, points.front().x, points.front().y);
  for (const POINT& point : points) cairo_line_to(m_cairo, point.x, point.y);
  cairo_close_path(m_cairo);
  cairo_fill(m_cairo);
}

void PictureCanvas::Circle(const RECT& square, Colour fill, Colour outline) {
  // Half a pixel less leaves room for the outline: a square of 13 gives a radius of 6, and the
  // stroke ends at 6.5.
  const double radius = std::min(Width(square), Height(square)) / 2.0 - 0.5;
  if (radius <= 0) return;
  const double x = square.left + Width(square) / 2.0;
  const double y = square.top + Height(square) / 2.0;
  // cairo_arc draws a line from a leftover current point to the start of the arc. Text leaves such
  // a point behind, as cairo's restore does not reset the path.
  cairo_new_path(m_cairo);
  cairo_arc(m_cairo, x, y, radius, 0, 2 * G_PI);
  SetColour(m_cairo, fill);
  cairo_fill_preserve(m_cairo);
  SetColour(m_cairo, outline);
  cairo_set_line_width(m_cairo, 1);
  cairo_stroke(m_cairo);
}

void PictureCanvas::Dot(const RECT& square, Colour colour) {
  const double radius = std::min(Width(square), Height(square)) / 2.0;
  if (radius <= 0) return;
  cairo_new_path(m_cairo);
  cairo_arc(m_cairo, square.left + Width(square) / 2.0, square.top + Height(square) / 2.0, radius, 0, 2 * G_PI);
  SetColour(m_cairo, colour);
  cairo_fill(m_cairo);
}

void PictureCanvas::CheckMark(const RECT& box, Colour colour) {
  const double width = Width(box);
  const double height = Height(box);
  SetColour(m_cairo, colour);
  // The stroke grows with the box but stays at least 1.5 wide: a box of 12 gives 2, a box of 8
  // gives 1.5.
  cairo_set_line_width(m_cairo, std::max(1.5, width / 6));
  cairo_move_to(m_cairo, box.left + width * 0.22, box.top + height * 0.52);
  cairo_line_to(m_cairo, box.left + width * 0.42, box.top + height * 0.74);
  cairo_line_to(m_cairo, box.left + width * 0.8, box.top + height * 0.26);
  cairo_stroke(m_cairo);
}

void PictureCanvas::DashedFrame(const RECT& rect, Colour colour) {
  const double dashes[] = {3, 2};
  // The dash pattern is part of the saved state; without the restore later lines would be dashed
  // too.
  cairo_save(m_cairo);
  SetColour(m_cairo, colour);
  cairo_set_line_width(m_cairo, 1);
  cairo_set_dash(m_cairo, dashes, 2, 0);
  cairo_rectangle(m_cairo, rect.left + 0.5, rect.top + 0.5, Width(rect) - 1, Height(rect) - 1);
  cairo_stroke(m_cairo);
  cairo_restore(m_cairo);
}

void PictureCanvas::Text(const RECT& box, const std::string& utf8, const TextStyle& style) {
  if (utf8.empty() || Width(box) <= 0 || Height(box) <= 0) return;
  TextStyle laid = style;
  if (laid.wrap && IsOneLatinWord(utf8)) laid.wrap = false;
  PangoLayout* layout = LayOut(m_cairo, m_context, utf8, laid, Width(box));
  PangoRectangle extent{};
  // This is the logical extent, not the ink, so the height does not depend on which letters the
  // text has.
  pango_layout_get_pixel_extents(layout, nullptr, &extent);
  int x = box.left;
  if (!laid.wrap) {
    // A text of 40 in a box of 100 starts 30 in. One wider than the box gets a negative offset and
    // is clipped on both sides.
    if (style.align == HorizontalAlign::kCenter) x += (Width(box) - extent.width) / 2;
    if (style.align == HorizontalAlign::kRight) x = box.right - extent.width;
  }
  const int y = style.valign == VerticalAlign::kCenter ? box.top + (Height(box) - extent.height) / 2 : box.top;
  cairo_save(m_cairo);
  cairo_rectangle(m_cairo, box.left, box.top, Width(box), Height(box));
  cairo_clip(m_cairo);
  SetColour(m_cairo, style.colour);
  cairo_move_to(m_cairo, x, y);
  pango_cairo_show_layout(m_cairo, layout);
  cairo_restore(m_cairo);
  g_object_unref(layout);
}

int PictureCanvas::TextWidth(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty()) return 0;
  TextStyle single = style;
  single.wrap = false;
  // A width of 0 switches off the ellipsis as well, so the full length is measured.
  PangoLayout* layout = LayOut(m_cairo, m_context, utf8, single, 0);
  PangoRectangle extent{};
  pango_layout_get_pixel_extents(layout, nullptr, &extent);
  g_object_unref(layout);
  return extent.width;
}

bool PictureCanvas::WritePng(const std::string& path, std::string* error) {
  // Drawing that cairo still holds back has to reach the surface before it is written.
  cairo_surface_flush(m_surface);
  const cairo_status_t status = cairo_surface_write_to_png(m_surface, path.c_str());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = std::string("cannot write ") + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace tavhost
