/*
 * Paints the controls of a form into a picture, picking a drawing function by window class name
 * and asking the live window for its state. DrawingOf hands out the function; it takes text,
 * style, font, focus and enabled state from the PaintedWindow and sends messages for the rest,
 * such as check marks, tabs and list cells. The drawings keep nothing between calls, so a picture
 * shows what the window answers at that moment. Borders are separate: BorderWidth gives their size
 * and DrawBorder paints them along the outer bounds.
 */
#include "host/control_drawings.h"

#include <strings.h>

#include <algorithm>
#include <map>
#include <vector>

#include <tavwin/babel.h>
#include <tavwin/control_messages.h>
#include <tavwin/window_table.h>
#include <tavwin/wnd.h>

namespace tavhost {
namespace {

// The system colours of the classic look.
constexpr Colour kFace = 0xF0F0F0;
constexpr Colour kWindow = 0xFFFFFF;
constexpr Colour kText = 0x000000;
constexpr Colour kGrayText = 0x8C8C8C;
constexpr Colour kHighlight = 0xFFFFFF;
constexpr Colour kLight = 0xE3E3E3;
constexpr Colour kShadow = 0xA0A0A0;
constexpr Colour kDarkShadow = 0x696969;
constexpr Colour kSelection = 0x3399FF;
constexpr Colour kInactiveSelection = 0xD9D9D9;
constexpr Colour kGridLine = 0xE0E0E0;
constexpr Colour kMissing = 0xE00000;

constexpr int kCheckBoxSize = 13;
constexpr int kCheckBoxGap = 4;
constexpr int kDropButtonWidth = 17;
constexpr int kCellMargin = 6;

// Each pair is one ring of an edge, one pixel wide. The two-pair edges therefore take two pixels a
// side and kThinSunken takes one, which is what BorderWidth reports and what the insets after an
// edge rely on.
const std::vector<std::pair<Colour, Colour>> kRaised = {{kHighlight, kDarkShadow}, {kLight, kShadow}};
const std::vector<std::pair<Colour, Colour>> kSunken = {{kShadow, kHighlight}, {kDarkShadow, kLight}};
const std::vector<std::pair<Colour, Colour>> kThinSunken = {{kShadow, kHighlight}};
const std::vector<std::pair<Colour, Colour>> kPressed = {{kDarkShadow, kHighlight}, {kShadow, kLight}};

int Width(const RECT& rect) { return rect.right - rect.left; }
int Height(const RECT& rect) { return rect.bottom - rect.top; }
// Takes dx off both the left and the right, so the width falls by twice dx: a 13-pixel radio
// circle inset by 4 leaves a 5-pixel dot.
RECT Inset(const RECT& rect, int dx, int dy) {
  return RECT{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageA(window, message, wParam, lParam);
}

TextStyle TextOf(const PaintedWindow& window) {
  // A copy, so that a drawing can set alignment and flags on it without touching the window's
  // font.
  TextStyle style = window.font;
  style.colour = window.enabled ? kText : kGrayText;
  return style;
}

// Text fetched with the ANSI messages is in code page 932, while the canvas is given UTF-8, as in
// PaintedWindow::text.
std::string Utf8(const char* cp932) { return babel::Cp932ToUtf8(cp932); }

HorizontalAlign ColumnAlign(int format) {
  // The low two bits hold the alignment: 0 left, 1 right, 2 centre. The mask drops the other
  // format flags. Header items use the same values, so DrawHeader can pass its format here too.
  switch (format & 3) {
    case LVCFMT_RIGHT: return HorizontalAlign::kRight;
    case LVCFMT_CENTER: return HorizontalAlign::kCenter;
    default: return HorizontalAlign::kLeft;
  }
}

// An arrow head pointing up, down, left or right, centred in the box.
void Arrow(PictureCanvas& canvas, const RECT& box, int dx, int dy, Colour colour) {
  // The head is size deep and twice size wide. The lower limit of 2 keeps it visible in a tiny
  // box. A box 17 by 17 gives min(5, 8) = 5.
  const int size = std::max(2, std::min(Width(box) / 3, Height(box) / 2));
  const int x = box.left + Width(box) / 2;
  const int y = box.top + Height(box) / 2;
  // One of dx and dy is 1 or -1 and the other 0; the sign gives the direction in which the tip
  // points.
  if (dy != 0) {
    // The depth is split around the centre so that an odd size loses no pixel: with size 5
    // pointing down, the tip is at y + 2 and the base at y - 3.
    const int tip = y + dy * size / 2;
    const int base = y - dy * (size - size / 2);
    canvas.Polygon({{x - size, base}, {x + size, base}, {x, tip}}, colour);
  } else {
    const int tip = x + dx * size / 2;
    const int base = x - dx * (size - size / 2);
    canvas.Polygon({{base, y - size}, {base, y + size}, {tip, y}}, colour);
  }
}

// --- Button ------------------------------------------------------------

void DrawPushButton(PictureCanvas& canvas, const PaintedWindow& window, bool isDefault) {
  RECT face = window.client;
  canvas.Fill(face, kFace);
  // The black frame of the default button takes the outermost pixel, so the edge and the caption
  // have to move in by one.
  if (isDefault) {
    canvas.Frame(face, kText);
    face = Inset(face, 1, 1);
  }
  // The answer combines several state bits, hence the mask.
  const bool pushed = (Send(window.window, BM_GETSTATE) & BST_PUSHED) != 0;
  canvas.Edge(face, pushed ? kPressed : kRaised);
  TextStyle style = TextOf(window);
  style.align = HorizontalAlign::kCenter;
  style.mnemonic = true;
  canvas.Text(Inset(face, 3, 2), window.text, style);
}

void DrawCheckBox(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  // Centres the box in the height: in an area 20 high the offset is (20 - 13) / 2 = 3, so the box
  // runs from 3 to 16.
  const int top = area.top + (Height(area) - kCheckBoxSize) / 2;
  const RECT box{area.left, top, area.left + kCheckBoxSize, top + kCheckBoxSize};
  const int check = static_cast<int>(Send(window.window, BM_GETCHECK));
  // An indeterminate box looks like a disabled checked one, a grey mark on the face colour, even
  // when the control is enabled. White with a black mark is left for enabled and checked.
  canvas.Fill(box, window.enabled && check != BST_INDETERMINATE ? kWindow : kFace);
  canvas.Edge(box, kSunken);
  if (check != BST_UNCHECKED) {
    canvas.CheckMark(Inset(box, 1, 1), window.enabled && check == BST_CHECKED ? kText : kGrayText);
  }
  TextStyle style = TextOf(window);
  style.mnemonic = true;
  canvas.Text(RECT{box.right + kCheckBoxGap, area.top, area.right, area.bottom}, window.text, style);
}

void DrawRadioButton(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  const int top = area.top + (Height(area) - kCheckBoxSize) / 2;
  const RECT box{area.left, top, area.left + kCheckBoxSize, top + kCheckBoxSize};
  canvas.Circle(box, window.enabled ? kWindow : kFace, kDarkShadow);
  if (Send(window.window, BM_GETCHECK) == BST_CHECKED) canvas.Dot(Inset(box, 4, 4), window.enabled ? kText : kGrayText);
  TextStyle style = TextOf(window);
  style.mnemonic = true;
  canvas.Text(RECT{box.right + kCheckBoxGap, area.top, area.right, area.bottom}, window.text, style);
}

// An etched frame from the middle of the caption down, the caption over it.
void DrawGroupBox(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  TextStyle style = TextOf(window);
  style.mnemonic = true;
  style.valign = VerticalAlign::kTop;
  // Puts the top line of the frame at half the text height, so that it meets the caption in its
  // middle: 6 pixels down for a 12-pixel font.
  const int middle = area.top + style.pixelHeight / 2;
  const RECT frame{area.left, middle, area.right, area.bottom};
  // The light frame lies one pixel right and down of the dark one, which makes the line look
  // engraved. The dark frame comes second so that it wins where the two cross.
  canvas.Frame(RECT{frame.left + 1, frame.top + 1, frame.right, frame.bottom}, kHighlight);
  canvas.Frame(RECT{frame.left, frame.top, frame.right - 1, frame.bottom - 1}, kShadow);
  if (window.text.empty()) return;
  const int captionLeft = area.left + style.pixelHeight / 2 + 2;
  // A long caption is cut before the right end of the frame. With the area 100 wide from 0 and a
  // 12-pixel font, the caption starts at 8 and gets at most 90 pixels, ending at 98.
  const int width = std::min(canvas.TextWidth(window.text, style), Width(area) - captionLeft - 2);
  // Wipes out the frame line behind the caption with two spare pixels on either side, so it must
  // follow the frames and precede the text.
  canvas.Fill(RECT{captionLeft - 2, area.top, captionLeft + width + 2, area.top + style.pixelHeight + 2}, kFace);
  canvas.Text(RECT{captionLeft, area.top, captionLeft + width, area.top + style.pixelHeight + 2}, window.text, style);
}

void DrawButton(PictureCanvas& canvas, const PaintedWindow& window) {
  // The button kinds are numbers within the mask, not single bits, so they are compared whole. A
  // kind without a case, such as an owner-drawn button, is shown as a plain push button.
  switch (window.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON: DrawPushButton(canvas, window, false); break;
    case BS_DEFPUSHBUTTON: DrawPushButton(canvas, window, true); break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: DrawCheckBox(canvas, window); break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: DrawRadioButton(canvas, window); break;
    case BS_GROUPBOX: DrawGroupBox(canvas, window); break;
    default: DrawPushButton(canvas, window, false); break;
  }
}

// --- Edit --------------------------------------------------------------

void DrawEdit(PictureCanvas& canvas, const PaintedWindow& window) {
  // A read-only field gets the grey background of a disabled one, but its text stays black,
  // because TextOf looks at the enabled state alone.
  const bool editable = window.enabled && !(window.style & ES_READONLY);
  canvas.Fill(window.client, editable ? kWindow : kFace);
  TextStyle style = TextOf(window);
  if (window.style & ES_CENTER) style.align = HorizontalAlign::kCenter;
  if (window.style & ES_RIGHT) style.align = HorizontalAlign::kRight;
  canvas.Text(Inset(window.client, 3, 0), window.text, style);
}

// --- Static ------------------------------------------------------------

void DrawStaticText(PictureCanvas& canvas, const PaintedWindow& window, HorizontalAlign align, bool wrap) {
  TextStyle style = TextOf(window);
  style.align = align;
  // SS_CENTERIMAGE centres the text in the height as a single line, so it overrides the caller's
  // wish to wrap.
  style.wrap = wrap && !(window.style & SS_CENTERIMAGE);
  style.valign = (window.style & SS_CENTERIMAGE) ? VerticalAlign::kCenter : VerticalAlign::kTop;
  // With SS_NOPREFIX an ampersand is ordinary text and must not be taken as an underline mark.
  style.mnemonic = !(window.style & SS_NOPREFIX);
  canvas.Text(window.client, window.text, style);
}

void DrawStatic(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  switch (window.style & SS_TYPEMASK) {
    case SS_CENTER: DrawStaticText(canvas, window, HorizontalAlign::kCenter, true); break;
    case SS_RIGHT: DrawStaticText(canvas, window, HorizontalAlign::kRight, true); break;
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP: DrawStaticText(canvas, window, HorizontalAlign::kLeft, false); break;
    case SS_BLACKRECT: canvas.Fill(area, kText); break;
    case SS_GRAYRECT: canvas.Fill(area, kShadow); break;
    case SS_WHITERECT: canvas.Fill(area, kHighlight); break;
    case SS_BLACKFRAME: canvas.Frame(area, kText); break;
    case SS_GRAYFRAME: canvas.Frame(area, kShadow); break;
    case SS_WHITEFRAME: canvas.Frame(area, kHighlight); break;
    // The rule uses the top two pixels of the area whatever its height: one ring around so flat a
    // box leaves a dark line above a light one.
    case SS_ETCHEDHORZ: canvas.Edge(RECT{area.left, area.top, area.right, area.top + 2}, kThinSunken); break;
    case SS_ETCHEDVERT: canvas.Edge(RECT{area.left, area.top, area.left + 2, area.bottom}, kThinSunken); break;
    case SS_ETCHEDFRAME:
      canvas.Frame(RECT{area.left + 1, area.top + 1, area.right, area.bottom}, kHighlight);
      canvas.Frame(RECT{area.left, area.top, area.right - 1, area.bottom - 1}, kShadow);
      break;
    // Reached by SS_LEFT, and also by types without a case, which show their window text.
    default: DrawStaticText(canvas, window, HorizontalAlign::kLeft, true); break;
  }
  // SS_SUNKEN lies outside the type mask and can accompany the types above, so its edge is drawn
  // last, over whatever they painted.
  if (window.style & SS_SUNKEN) canvas.Edge(area, kThinSunken);
}

// --- ComboBox ----------------------------------------------------------

// The selection field of a drop-down list; the list below it stays closed.
void DrawComboBox(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  // Limits the field to the text height plus 8, which leaves the rest of a taller window
  // unpainted: a 12-pixel font gives a field of at most 20.
  const RECT field{area.left, area.top, area.right, area.top + std::min(Height(area), window.font.pixelHeight + 8)};
  canvas.Fill(field, window.enabled ? kWindow : kFace);
  canvas.Edge(field, kSunken);
  const RECT inside = Inset(field, 2, 2);
  // The lower bound keeps the button inside a field narrower than the button itself. In a field
  // from 0 to 100 the inside is 2 to 98, the button 81 to 98 and the text box 3 to 80.
  const RECT button{std::max(inside.left, inside.right - kDropButtonWidth), inside.top, inside.right, inside.bottom};
  canvas.Fill(button, kFace);
  canvas.Edge(button, kRaised);
  Arrow(canvas, button, 0, 1, window.enabled ? kText : kGrayText);
  RECT text{inside.left + 1, inside.top + 1, button.left - 1, inside.bottom - 1};
  TextStyle style = TextOf(window);
  // Focus shows as a selected text, so white replaces the colour that TextOf chose.
  if (window.focused) {
    canvas.Fill(text, kSelection);
    style.colour = kHighlight;
  }
  canvas.Text(Inset(text, 2, 0), window.text, style);
}

// --- msctls_updown32 ---------------------------------------------------

void DrawUpDown(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  const bool horizontal = (window.style & UDS_HORZ) != 0;
  // The first half is rounded down and the second starts where it ends, so they meet without a gap
  // and an odd pixel goes to the second: a height of 21 splits into 10 and 11.
  const RECT first = horizontal ? RECT{area.left, area.top, area.left + Width(area) / 2, area.bottom}
                                : RECT{area.left, area.top, area.right, area.top + Height(area) / 2};
  const RECT second = horizontal ? RECT{first.right, area.top, area.right, area.bottom}
                                 : RECT{area.left, first.bottom, area.right, area.bottom};
  const Colour arrow = window.enabled ? kText : kGrayText;
  for (const RECT& half : {first, second}) {
    canvas.Fill(half, kFace);
    canvas.Edge(half, kRaised);
  }
  // The first half points up or left, the second down or right.
  Arrow(canvas, Inset(first, 1, 1), horizontal ? -1 : 0, horizontal ? 0 : -1, arrow);
  Arrow(canvas, Inset(second, 1, 1), horizontal ? 1 : 0, horizontal ? 0 : 1, arrow);
}

// --- SysTabControl32 ---------------------------------------------------

std::string TabText(HWND tab, int index) {
  // Starts empty, so that a message that fills in nothing gives an empty label.
  char buffer[256] = "";
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  Send(tab, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  return Utf8(buffer);
}

// The row of tabs over the display area; the selected tab stands out and
// opens into the area.
void DrawTab(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  const int count = static_cast<int>(Send(window.window, TCM_GETITEMCOUNT));
  const int selected = static_cast<int>(Send(window.window, TCM_GETCURSEL));
  // The lowest tab bottom is needed before anything is painted, because the display area starts
  // there and must lie under the tabs. Taking the maximum covers several rows of tabs; without
  // tabs it stays 0 and the display area fills the control.
  int rowBottom = 0;
  for (int i = 0; i < count; ++i) {
    RECT tab{};
    Send(window.window, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
    rowBottom = std::max<int>(rowBottom, tab.bottom);
  }
  const RECT display{area.left, area.top + rowBottom, area.right, area.bottom};
  canvas.Fill(display, kFace);
  canvas.Edge(display, kRaised);
  TextStyle style = TextOf(window);
  style.align = HorizontalAlign::kCenter;
  style.mnemonic = true;
  for (int i = 0; i < count; ++i) {
    RECT tab{};
    Send(window.window, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
    const bool isSelected = i == selected;
    // The selected tab reaches two pixels further down and covers the two rings of the display
    // area's edge, which opens it into the page. The others shrink by one pixel at the sides and
    // two at the top. A tab 60 by 20 at the origin becomes 0 to 60 by 0 to 22 when selected, else
    // 1 to 59 by 2 to 20.
    const RECT shape = isSelected ? RECT{tab.left, tab.top, tab.right, tab.bottom + 2}
                                  : RECT{tab.left + 1, tab.top + 2, tab.right - 1, tab.bottom};
    canvas.Fill(shape, kFace);
    canvas.Line(shape.left, shape.top + 2, shape.left, shape.bottom - 1, kHighlight);
    canvas.Line(shape.left + 2, shape.top, shape.right - 3, shape.top, kHighlight);
    // A single pixel that joins the left and top lines and bevels the corner.
    canvas.Line(shape.left + 1, shape.top + 1, shape.left + 1, shape.top + 1, kHighlight);
    canvas.Line(shape.right - 2, shape.top + 1, shape.right - 2, shape.bottom - 1, kShadow);
    canvas.Line(shape.right - 1, shape.top + 2, shape.right - 1, shape.bottom - 1, kDarkShadow);
    // An unselected tab is closed off by a light line at its foot; on the selected one it would
    // cut the tab from its page.
    if (!isSelected) canvas.Line(tab.left, tab.bottom - 1, tab.right - 1, tab.bottom - 1, kHighlight);
    canvas.Text(Inset(shape, 4, 1), TabText(window.window, i), style);
  }
}

// --- SysListView32 and SysHeader32 -------------------------------------

struct Column {
  int width = 0;
  int format = 0;
};

std::vector<Column> ColumnsOf(HWND list) {
  std::vector<Column> columns;
  // A list view has no message for its number of columns, so the count comes from its header,
  // which has one item per column.
  const auto header = reinterpret_cast<HWND>(Send(list, LVM_GETHEADER));
  const int count = static_cast<int>(Send(header, HDM_GETITEMCOUNT));
  for (int i = 0; i < count; ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_FMT;
    Send(list, LVM_GETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    columns.push_back(Column{column.cx, column.fmt});
  }
  return columns;
}

std::string CellText(HWND list, int row, int column) {
  char buffer[512] = "";
  // LVM_GETITEMTEXTA takes the row in wParam and the column in iSubItem, so no mask is set.
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  Send(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return Utf8(buffer);
}

int HeaderHeight(HWND list) {
  const auto header = reinterpret_cast<HWND>(Send(list, LVM_GETHEADER));
  RECT rect{};
  // A hidden header takes no room, and the rows then start at the top of the list. A client
  // rectangle starts at 0, so its bottom is the height.
  if (!IsWindowVisible(header) || !GetClientRect(header, &rect)) return 0;
  return rect.bottom;
}

// The rows under the header, column by column; the selected row shows the
// selection colour (a lighter one when the list has no focus and shows it
// always), across the row with full-row select, else in its first column.
void DrawListView(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  canvas.Fill(area, window.enabled ? kWindow : kFace);
  const std::vector<Column> columns = ColumnsOf(window.window);
  const DWORD extended = static_cast<DWORD>(Send(window.window, LVM_GETEXTENDEDLISTVIEWSTYLE));
  // Worked out from the font, not asked of the control: 12 pixels give rows of 17. The grid lines
  // below use the same value and would drift off the rows if only one of them changed.
  const int rowHeight = window.font.pixelHeight + 5;
  const int top = area.top + HeaderHeight(window.window);
  const int rows = static_cast<int>(Send(window.window, LVM_GETITEMCOUNT));
  for (int row = 0; row < rows; ++row) {
    const int y = top + row * rowHeight;
    // Tests the row's upper edge, so a row that is only partly visible is still drawn and the
    // first one wholly below the area ends the loop.
    if (y >= area.bottom) break;
    // Without focus a selected row counts as selected only if the list has LVS_SHOWSELALWAYS.
    const bool selected = (Send(window.window, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0) &&
                          (window.focused || (window.style & LVS_SHOWSELALWAYS));
    int x = area.left;
    for (size_t column = 0; column < columns.size(); ++column) {
      const RECT cell{x, y, x + columns[column].width, y + rowHeight};
      TextStyle style = TextOf(window);
      style.align = ColumnAlign(columns[column].format);
      style.ellipsis = true;
      if (selected && (column == 0 || (extended & LVS_EX_FULLROWSELECT))) {
        canvas.Fill(cell, window.focused ? kSelection : kInactiveSelection);
        // The paler colour of an unfocused list keeps the normal text colour, as white would
        // hardly show on it.
        if (window.focused) style.colour = kHighlight;
      }
      // The margin applies to the text alone; the selection colour above fills the cell to its
      // edges, so neighbouring cells join into one bar.
      canvas.Text(RECT{cell.left + kCellMargin, cell.top, cell.right - kCellMargin, cell.bottom},
                  CellText(window.window, row, static_cast<int>(column)), style);
      x = cell.right;
    }
  }
  if (!(extended & LVS_EX_GRIDLINES)) return;
  // Lines go on the last pixel of each row and continue below the last item to the bottom of the
  // list. With top 20 and rows of 17 they fall at 36, 53 and so on. They come after the rows,
  // whose selection colour would cover them.
  for (int y = top + rowHeight - 1; y < area.bottom; y += rowHeight) {
    canvas.Line(area.left, y, area.right - 1, y, kGridLine);
  }
  // Adds up the widths to find each column's last pixel: widths 50 and 30 from 0 give lines at 49
  // and 79.
  for (int x = area.left, column = 0; column < static_cast<int>(columns.size()); ++column) {
    x += columns[static_cast<size_t>(column)].width;
    canvas.Line(x - 1, top, x - 1, area.bottom - 1, kGridLine);
  }
}

void DrawHeader(PictureCanvas& canvas, const PaintedWindow& window) {
  const RECT& area = window.client;
  canvas.Fill(area, kFace);
  const int count = static_cast<int>(Send(window.window, HDM_GETITEMCOUNT));
  int x = area.left;
  for (int i = 0; i < count; ++i) {
    char buffer[256] = "";
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    Send(window.window, HDM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    // Each cell starts where the one before it ended, so the items stand in index order.
    const RECT cell{x, area.top, x + item.cxy, area.bottom};
    canvas.Edge(cell, kRaised);
    TextStyle style = TextOf(window);
    style.align = ColumnAlign(item.fmt);
    style.ellipsis = true;
    canvas.Text(RECT{cell.left + kCellMargin, cell.top, cell.right - kCellMargin, cell.bottom}, Utf8(buffer), style);
    x = cell.right;
  }
  // The space right of the last item is drawn as one more raised cell without text; nothing is
  // added when the items fill the header.
  if (x < area.right) canvas.Edge(RECT{x, area.top, area.right, area.bottom}, kRaised);
}

// --- Dialogs and MFC windows -------------------------------------------

void DrawDialog(PictureCanvas& canvas, const PaintedWindow& window) { canvas.Fill(window.client, kFace); }

void DrawUnknownClass(PictureCanvas& canvas, const PaintedWindow& window) {
  // Outlines the whole window, border included, and uses a fresh style in place of the window's
  // font, so that the mark looks the same for each class without a drawing.
  canvas.DashedFrame(window.bounds, kMissing);
  TextStyle style;
  style.pixelHeight = 10;
  style.colour = kMissing;
  style.valign = VerticalAlign::kTop;
  canvas.Text(Inset(window.bounds, 2, 1), window.className, style);
}

// Orders the map without regard to case, which also makes its find treat "BUTTON" and "Button" as
// one key.
struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

}  // namespace

ControlDrawing DrawingOf(const std::string& className) {
  // Built at the first call and kept for later ones. A new window class needs an entry here, or it
  // is drawn as unknown.
  static const std::map<std::string, ControlDrawing, NoCaseLess> drawings = {
      {WC_BUTTONA, DrawButton},         {WC_EDITA, DrawEdit},        {WC_STATICA, DrawStatic},
      {WC_COMBOBOXA, DrawComboBox},     {UPDOWN_CLASSA, DrawUpDown}, {WC_TABCONTROLA, DrawTab},
      {WC_LISTVIEWA, DrawListView},     {WC_HEADERA, DrawHeader},    {WC_DIALOG, DrawDialog},
      {kTavMfcWindowClass, DrawDialog},
  };
  // The result is never null, so a caller can call it directly.
  const auto found = drawings.find(className);
  return found == drawings.end() ? DrawUnknownClass : found->second;
}

int BorderWidth(const PaintedWindow& window) {
  // The wider borders are tested first, so a window with both a client edge and a static edge gets
  // 2, not 1.
  if (window.exStyle & WS_EX_CLIENTEDGE) return 2;
  if (window.style & WS_BORDER) return 2;  // a bordered control of a dialog has the 3-D look
  if (window.exStyle & WS_EX_STATICEDGE) return 1;
  return 0;
}

void DrawBorder(PictureCanvas& canvas, const PaintedWindow& window) {
  // The width selects the edge, and the edge must have as many rings as the width says, or it
  // would not fill the space between bounds and client.
  switch (BorderWidth(window)) {
    case 2: canvas.Edge(window.bounds, kSunken); break;
    case 1: canvas.Edge(window.bounds, kThinSunken); break;
    default: break;
  }
}

}  // namespace tavhost
