/*
 * Turns a window tree into a PNG by recursion: a window is described in its own coordinates,
 * painted by the drawing chosen for its class name, and then its visible children are painted over
 * it inside its client area. Canvas areas nest along with the recursion, so a child is clipped by
 * the windows around it, and the font is handed down in the same way to children that have none.
 * The windows are read as they stand at that moment, so a caller who wants another tab in the
 * picture calls ClickFormTab before DrawFormPicture.
 */
#include "host/form_picture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <tavwin/babel.h>
#include <tavwin/control_messages.h>
#include <tavwin/fonts.h>
#include <tavwin/form_view.h>
#include <tavwin/user_actions.h>

#include "host/control_drawings.h"

namespace tavhost {
namespace {

constexpr int kDefaultFontHeight = 12;  // a 9-point face at 96 dots per inch
constexpr LONG kSemiBold = 600;

std::string ClassName(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string TextOf(HWND window) {
  // The limit given to GetWindowTextA counts the closing null, hence one byte more than the
  // length; the resize then keeps only what was copied. A text of 5 bytes gets a buffer of 6 and
  // ends as 5.
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return babel::Cp932ToUtf8(text);
}

// The window's own font, or the one around it when it has none.
TextStyle FontOf(HWND window, const TextStyle& around) {
  const auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  LOGFONTA description{};
  if (!font || GetObjectA(font, sizeof description, &description) == 0 || description.lfHeight == 0) return around;
  TextStyle style;
  // A negative lfHeight is a character height and a positive one a cell height; the sign is
  // dropped, so -12 gives 12.
  style.pixelHeight = std::abs(description.lfHeight);
  style.bold = description.lfWeight >= kSemiBold;
  return style;
}

// The window's rectangle in its parent's client area.
RECT PlaceInParent(HWND window) {
  RECT rect{};
  RECT parent{};
  GetWindowRect(window, &rect);
  GetWindowRect(GetParent(window), &parent);
  return RECT{rect.left - parent.left, rect.top - parent.top, rect.right - parent.left, rect.bottom - parent.top};
}

bool ClipsSiblings(HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & WS_CLIPSIBLINGS) != 0; }

// The children from the bottom of the z-order up, so that the top one is
// drawn last; those that clip their siblings (a property sheet's tab control
// under its pages) go first, as they never paint over a sibling.
std::vector<HWND> ChildrenBottomFirst(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.insert(children.begin(), child);
  }
  // Both groups keep their bottom-first order because the partition is stable. Children A, B, C
  // from the top down are collected as C, B, A; if only A clips its siblings, the result is A, C,
  // B.
  std::stable_partition(children.begin(), children.end(), ClipsSiblings);
  return children;
}

PaintedWindow Describe(HWND window, const RECT& place, const TextStyle& aroundFont, bool isForm) {
  PaintedWindow painted;
  painted.window = window;
  painted.className = ClassName(window);
  // Starts at 0, 0 because Paint enters the window's place before anything is drawn from this.
  painted.bounds = RECT{0, 0, place.right - place.left, place.bottom - place.top};
  painted.style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  painted.exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
  painted.text = TextOf(window);
  painted.font = FontOf(window, aroundFont);
  painted.enabled = IsWindowEnabled(window) != FALSE;
  painted.focused = GetFocus() == window;
  // The form's own edge lies outside the picture; its controls sit where its template put them.
  const int border = isForm ? 0 : BorderWidth(painted);
  painted.client = RECT{border, border, painted.bounds.right - border, painted.bounds.bottom - border};
  return painted;
}

// The place is relative to the area entered last, which for a child is its parent's client area.
// Both Enter calls need their Leave, or the next sibling would be drawn from the wrong origin.
void Paint(PictureCanvas& canvas, HWND window, const RECT& place, const TextStyle& aroundFont, bool isForm) {
  const PaintedWindow painted = Describe(window, place, aroundFont, isForm);
  canvas.Enter(place);
  DrawingOf(painted.className)(canvas, painted);
  if (!isForm) DrawBorder(canvas, painted);
  canvas.Enter(painted.client);
  for (HWND child : ChildrenBottomFirst(window)) {
    // Tests the child's own style bit, so a form under a hidden frame still shows its controls. A
    // hidden child takes its whole subtree with it.
    if (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) {
      Paint(canvas, child, PlaceInParent(child), painted.font, false);
    }
  }
  canvas.Leave();
  canvas.Leave();
}

// The first visible tab control inside the window, depth first.
HWND FindTabControl(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    if (tavwin::IsWindowOfClass(child, WC_TABCONTROLA)) return child;
    if (HWND inside = FindTabControl(child)) return inside;
  }
  return nullptr;
}

}  // namespace

SIZE FormPictureSize(HWND form) {
  // A window without a permanent CWnd, or with one of another class, gives null here and falls
  // through to its client area.
  if (const auto* view = DYNAMIC_DOWNCAST(CFormView, CWnd::FromHandlePermanent(form))) {
    const SIZE designed = view->GetTotalSize();
    if (designed.cx > 0 && designed.cy > 0) return designed;
  }
  RECT client{};
  GetClientRect(form, &client);
  return SIZE{client.right, client.bottom};
}

bool DrawFormPicture(HWND form, const SIZE& size, const std::string& pngPath, std::string* error) {
  if (!IsWindow(form)) {
    if (error) *error = "the form has no window";
    return false;
  }
  if (size.cx <= 0 || size.cy <= 0) {
    if (error) *error = "the form has no size";
    return false;
  }
  PictureCanvas canvas(size.cx, size.cy);
  TextStyle defaultFont;
  defaultFont.pixelHeight = kDefaultFontHeight;
  RECT client{};
  GetClientRect(form, &client);
  Paint(canvas, form, client, defaultFont, true);
  return canvas.WritePng(pngPath, error);
}

bool ClickFormTab(HWND form, int index, std::string* error) {
  const HWND tabs = FindTabControl(form);
  if (!tabs) {
    if (error) *error = "the form has no tabs";
    return false;
  }
  std::string refusal;
  const tavwin::ActionFailureHandler previous =
      tavwin::SetActionFailureHandler([&refusal](const std::string& report) { refusal = report; });
  // The tab control may lie deep inside the form, so the click is addressed through its direct
  // parent and its control id.
  const bool clicked = tavwin::UserActions(GetParent(tabs)).ClickTab(GetDlgCtrlID(tabs), index);
  // The handler refers to the local refusal, so the previous one has to be back before this
  // function returns.
  tavwin::SetActionFailureHandler(previous);
  if (!clicked && error) *error = refusal.substr(0, refusal.find('\n'));
  return clicked;
}

}  // namespace tavhost
