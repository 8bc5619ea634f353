// The SysTabControl32 class: one row of tabs with texts, one of them
// selected. Programmatic selection does not notify; a click on another
// tab asks the parent with TCN_SELCHANGING and reports TCN_SELCHANGE.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controls/control_procs.h"
#include "tavwin/babel.h"
#include "tavwin/control_messages.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

// Tab geometry: a tab is as wide as its text with a margin on both sides,
// and at least the minimum tab width.
constexpr int kCharWidth = 6;
// Counted once on each side of the text.
constexpr int kTabPadding = 6;
constexpr int kTabHeight = 20;
constexpr int kDefaultMinTabWidth = 54;  // what TCM_SETMINTABWIDTH -1 means
constexpr int kBorder = 4;

struct TabItem {
  std::string text;
};

// selection is the index of the selected tab, or -1 when there is none; inserting and deleting
// tabs must keep it on the same tab. A negative minTabWidth stands for the default width.
struct TabState final : WindowClassState {
  std::vector<TabItem> items;
  int selection = -1;
  int minTabWidth = -1;

  bool IsItem(WPARAM index) const { return static_cast<int>(index) >= 0 && static_cast<size_t>(index) < items.size(); }

  int Width(const TabItem& item) const {
    const int minimum = minTabWidth < 0 ? kDefaultMinTabWidth : minTabWidth;
    // The width follows the byte count, so a double-byte character counts as two. Ten bytes give
    // 10 * 6 + 2 * 6 = 72; three bytes give 30, which the default minimum raises to 54.
    return std::max(minimum, static_cast<int>(item.text.size()) * kCharWidth + 2 * kTabPadding);
  }

  void Describe(const WindowRecord&, std::string& out) const override {
    out += " tabs=[";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out += ", ";
      out += '"' + babel::Cp932ToUtf8(items[i].text) + '"';
    }
    out += "] sel=" + std::to_string(selection);
  }
};

// Shared by insertion and TCM_SETITEMA. Without TCIF_TEXT or a text pointer the tab keeps the text
// it had.
void ApplyItem(TabItem& item, const TCITEMA& given) {
  if ((given.mask & TCIF_TEXT) && given.pszText) item.text = given.pszText;
}

LRESULT InsertItem(TabState& state, WPARAM position, const TCITEMA* given) {
  if (!given) return -1;
  const size_t index = std::min(static_cast<size_t>(position), state.items.size());
  TabItem item;
  ApplyItem(item, *given);
  state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(index), item);
  // A tab inserted at or before the selected one pushes it right, so the index follows: selection
  // 1 becomes 2 after an insertion at 0. With no selection, -1 is below any index and stays.
  if (state.selection >= static_cast<int>(index)) ++state.selection;
  // The first tab of an empty control is the selected one.
  if (state.items.size() == 1) state.selection = 0;
  return static_cast<LRESULT>(index);
}

LRESULT GetItem(const TabState& state, WPARAM index, TCITEMA* out) {
  if (!state.IsItem(index) || !out) return FALSE;
  const TabItem& item = state.items[index];
  if ((out->mask & TCIF_TEXT) && out->pszText && out->cchTextMax > 0) {
    const size_t count = std::min(item.text.size(), static_cast<size_t>(out->cchTextMax - 1));
    std::memcpy(out->pszText, item.text.data(), count);
    out->pszText[count] = '\0';
  }
  return TRUE;
}

LRESULT DeleteItem(TabState& state, WPARAM index) {
  if (!state.IsItem(index)) return FALSE;
  state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
  if (state.selection == static_cast<int>(index)) {
    // Deleting the selected tab leaves none selected; no neighbour takes over and the parent is
    // not notified. Deleting an earlier tab moves the index down, so the same tab stays selected.
    state.selection = -1;
  } else if (state.selection > static_cast<int>(index)) {
    --state.selection;
  }
  return TRUE;
}

LRESULT ItemRect(const TabState& state, WPARAM index, RECT* rect) {
  if (!state.IsItem(index) || !rect) return FALSE;
  // Tabs lie side by side from 0, so the left edge is the sum of the widths before it: after tabs
  // of 54 and 72 the third starts at 126.
  int left = 0;
  for (size_t i = 0; i < index; ++i) left += state.Width(state.items[i]);
  *rect = RECT{left, 0, left + state.Width(state.items[index]), kTabHeight};
  return TRUE;
}

// The display area below the tabs, from the control's rectangle (or back).
void AdjustRect(BOOL larger, RECT* rect) {
  // The two directions are exact opposites. A control of (0, 0, 200, 100) has the display area (4,
  // 24, 196, 96), and larger turns that back into the control's rectangle.
  const int sign = larger ? -1 : 1;
  rect->left += sign * kBorder;
  rect->right -= sign * kBorder;
  rect->top += sign * (kTabHeight + kBorder);
  rect->bottom -= sign * kBorder;
}

}  // namespace

void ClickTab(HWND tab, int index) {
  auto* state = StateOf<TabState>(FindRecord(tab));
  // A click on the tab already selected, or outside the tabs, sends no notification.
  if (!state || !state->IsItem(static_cast<WPARAM>(index)) || index == state->selection) return;
  NMHDR header{};
  // The old tab is still selected while the parent is asked, and any nonzero answer keeps it so.
  if (NotifyParent(tab, header, TCN_SELCHANGING) != 0) return;
  // The parent's handler may have destroyed the control or deleted tabs, so both the state and the
  // index are looked up afresh before use.
  if (!(state = StateOf<TabState>(FindRecord(tab))) || !state->IsItem(static_cast<WPARAM>(index))) return;
  // Set before TCN_SELCHANGE, so that a handler asking for TCM_GETCURSEL gets the new tab.
  state->selection = index;
  NotifyParent(tab, header, TCN_SELCHANGE);
}

LRESULT TabProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) InstallWindowState<TabState>(window);
  auto* state = StateOf<TabState>(FindRecord(window));
  if (!state) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case TCM_INSERTITEMA: return InsertItem(*state, wParam, reinterpret_cast<const TCITEMA*>(lParam));
    case TCM_SETITEMA:
      if (!state->IsItem(wParam) || !lParam) return FALSE;
      ApplyItem(state->items[wParam], *reinterpret_cast<const TCITEMA*>(lParam));
      return TRUE;
    case TCM_GETITEMA: return GetItem(*state, wParam, reinterpret_cast<TCITEMA*>(lParam));
    case TCM_DELETEITEM: return DeleteItem(*state, wParam);
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(state->items.size());
    case TCM_GETCURSEL: return state->selection;
    case TCM_SETCURSEL: {
      // An index out of range changes nothing. The -1 returned here is also what a valid call
      // returns when no tab was selected before.
      if (!state->IsItem(wParam)) return -1;
      const int old = state->selection;
      state->selection = static_cast<int>(wParam);
      return old;
    }
    case TCM_SETMINTABWIDTH: {
      const int old = state->minTabWidth;
      // Any negative value brings back the default minimum. The previous setting is returned as it
      // was stored, so it can be passed back to restore it.
      state->minTabWidth = static_cast<int>(lParam);
      return old;
    }
    case TCM_GETITEMRECT: return ItemRect(*state, wParam, reinterpret_cast<RECT*>(lParam));
    case TCM_ADJUSTRECT:
      if (lParam) AdjustRect(static_cast<BOOL>(wParam), reinterpret_cast<RECT*>(lParam));
      return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace tavwin
