// The SysListView32 class in report mode: columns (held by its header child),
// rows of sub-item texts, item states with an optional single selection. A
// click selects the row under it, or clears the selection below the rows,
// and notifies NM_CLICK; a double click then notifies NM_DBLCLK.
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

constexpr int kHeaderHeight = 20;

// One row. It may hold fewer texts than there are columns: a sub-item beyond the end reads as
// empty, so adding a column need not pad the rows.
struct Row {
  std::vector<std::string> texts;  // by sub-item
  UINT state = 0;
};

// The columns themselves live in the header window; the list keeps only the row texts, whose order
// must follow the header's. Selection and focus are bits in each row, so they move with the row
// when others are inserted or deleted.
struct ListViewState final : WindowClassState {
  HWND header = nullptr;
  std::vector<Row> rows;
  DWORD extendedStyle = 0;

  bool IsRow(WPARAM index) const { return static_cast<int>(index) >= 0 && static_cast<size_t>(index) < rows.size(); }

  // A selected row is marked with an asterisk: two rows, the first one selected, give rows=[["a",
  // "b"]*, ["c"]].
  void Describe(const WindowRecord&, std::string& out) const override {
    out += " rows=[";
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) out += ", ";
      out += '[';
      for (size_t j = 0; j < rows[i].texts.size(); ++j) {
        if (j > 0) out += ", ";
        out += '"' + babel::Cp932ToUtf8(rows[i].texts[j]) + '"';
      }
      out += ']';
      if (rows[i].state & LVIS_SELECTED) out += '*';
    }
    out += ']';
  }
};

// Asks the header each time rather than keeping a second count that could drift from it.
int ColumnCount(const ListViewState& state) {
  return static_cast<int>(SendMessageA(state.header, HDM_GETITEMCOUNT, 0, 0));
}

// Turns a null text into an empty one, because a std::string must not be built from a null
// pointer.
const char* TextOf(const LVITEMA& item) { return item.pszText ? item.pszText : ""; }

// Grows the row on demand. Setting sub-item 2 in a row with one text makes three entries, the
// middle one empty. The caller bounds subItem, since any value given here is allocated.
void SetText(Row& row, size_t subItem, const char* text) {
  if (row.texts.size() <= subItem) row.texts.resize(subItem + 1);
  row.texts[subItem] = text;
}

// Changes the masked state bits of one row; a row that becomes selected in
// a single-selection list takes the selection from every other row.
void SetRowState(HWND window, ListViewState& state, size_t index, UINT bits, UINT mask) {
  Row& row = state.rows[index];
  // Bits outside the mask survive: a row that is selected and focused (3), given bits 0 and mask
  // LVIS_SELECTED (2), ends up only focused (1).
  row.state = (row.state & ~mask) | (bits & mask);
  // Only setting the selection clears the other rows; removing it, or changing focus alone, leaves
  // them as they are. The style is read at each call, so a later change of LVS_SINGLESEL takes
  // effect from the next state change.
  if ((bits & mask & LVIS_SELECTED) && (GetWindowLongPtrA(window, GWL_STYLE) & LVS_SINGLESEL)) {
    for (size_t i = 0; i < state.rows.size(); ++i) {
      if (i != index) state.rows[i].state &= ~LVIS_SELECTED;
    }
  }
}

LRESULT SetItemState(HWND window, ListViewState& state, WPARAM index, const LVITEMA* item) {
  if (!item) return FALSE;
  // Index -1 addresses every row, and succeeds even when the list is empty.
  if (static_cast<int>(index) == -1) {
    for (size_t i = 0; i < state.rows.size(); ++i) SetRowState(window, state, i, item->state, item->stateMask);
    return TRUE;
  }
  if (!state.IsRow(index)) return FALSE;
  SetRowState(window, state, index, item->state, item->stateMask);
  return TRUE;
}

// Adds a whole row, so only sub-item 0 is accepted; the other texts follow through SetItemText. A
// negative iItem inserts at the front and one past the end appends: iItem 50 in a list of three
// rows returns 3.
LRESULT InsertItem(HWND window, ListViewState& state, const LVITEMA* item) {
  if (!item || item->iSubItem != 0) return -1;
  const size_t index = std::min(static_cast<size_t>(std::max(item->iItem, 0)), state.rows.size());
  Row row;
  if (item->mask & LVIF_TEXT) row.texts.push_back(TextOf(*item));
  state.rows.insert(state.rows.begin() + static_cast<std::ptrdiff_t>(index), row);
  // The row has to be in the list before its state is set, because SetRowState works by index and
  // may have to take the selection from the other rows.
  if (item->mask & LVIF_STATE) SetRowState(window, state, index, item->state, item->stateMask);
  return static_cast<LRESULT>(index);
}

LRESULT SetItemText(ListViewState& state, WPARAM index, const LVITEMA* item) {
  // Sub-item 0 can be set even while there are no columns, hence the minimum of 1. Otherwise the
  // sub-item must have a column, which also limits how far SetText can grow the row.
  if (!item || !state.IsRow(index) || item->iSubItem < 0 || item->iSubItem >= std::max(1, ColumnCount(state))) {
    return FALSE;
  }
  SetText(state.rows[index], static_cast<size_t>(item->iSubItem), TextOf(*item));
  return TRUE;
}

// Returns the number of bytes copied, without the terminator: "Hello" with cchTextMax 4 gives
// "Hel" and returns 3. On a bad row or buffer it returns 0 and leaves the buffer untouched; a
// sub-item the row does not hold writes an empty string.
LRESULT GetItemText(const ListViewState& state, WPARAM index, LVITEMA* item) {
  if (!item || !item->pszText || item->cchTextMax <= 0 || !state.IsRow(index) || item->iSubItem < 0) return 0;
  const Row& row = state.rows[index];
  const size_t subItem = static_cast<size_t>(item->iSubItem);
  const std::string text = subItem < row.texts.size() ? row.texts[subItem] : std::string();
  const size_t count = std::min(text.size(), static_cast<size_t>(item->cchTextMax - 1));
  std::memcpy(item->pszText, text.data(), count);
  item->pszText[count] = '\0';
  return static_cast<LRESULT>(count);
}

LRESULT NextItem(const ListViewState& state, WPARAM start, UINT flags) {
  // A row must have all the wanted bits. With neither flag given, wanted is 0 and every row
  // matches, so the search simply steps to the next row.
  const UINT wanted = ((flags & LVNI_SELECTED) ? LVIS_SELECTED : 0) | ((flags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0);
  // The search begins after start, and a negative start means from the top: -1 looks from row 0, 2
  // looks from row 3. Passing each result back as the next start therefore visits every match
  // once, until -1.
  const int first = static_cast<int>(start) < 0 ? 0 : static_cast<int>(start) + 1;
  for (size_t i = static_cast<size_t>(first); i < state.rows.size(); ++i) {
    if ((state.rows[i].state & wanted) == wanted) return static_cast<LRESULT>(i);
  }
  return -1;
}

LRESULT InsertColumn(ListViewState& state, WPARAM position, const LVCOLUMNA* column) {
  if (!column) return -1;
  HDITEMA heading{};
  heading.mask = ((column->mask & LVCF_TEXT) ? HDI_TEXT : 0) | ((column->mask & LVCF_WIDTH) ? HDI_WIDTH : 0) |
                 ((column->mask & LVCF_FMT) ? HDI_FORMAT : 0);
  heading.pszText = column->pszText;
  heading.cxy = column->cx;
  heading.fmt = column->fmt;
  // The header may clamp the position, so the rows below are shifted by the index it returns and
  // not by the one asked for.
  const LRESULT index = SendMessageA(state.header, HDM_INSERTITEMA, position, reinterpret_cast<LPARAM>(&heading));
  if (index < 0) return -1;
  for (Row& row : state.rows) {
    // Texts from the new column on move one place right, so they stay under their headings. A
    // shorter row has nothing there to move and already reads as empty.
    if (row.texts.size() > static_cast<size_t>(index)) row.texts.insert(row.texts.begin() + index, std::string());
  }
  return index;
}

LRESULT DeleteColumn(ListViewState& state, WPARAM index) {
  // The header checks the index. Rows are changed only after it has agreed, so a refused index
  // leaves headings and texts in step.
  if (!SendMessageA(state.header, HDM_DELETEITEM, index, 0)) return FALSE;
  for (Row& row : state.rows) {
    if (row.texts.size() > index) row.texts.erase(row.texts.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return TRUE;
}

LRESULT GetColumn(const ListViewState& state, WPARAM index, LVCOLUMNA* column) {
  if (!column) return FALSE;
  HDITEMA heading{};
  heading.mask = ((column->mask & LVCF_TEXT) ? HDI_TEXT : 0) | ((column->mask & LVCF_WIDTH) ? HDI_WIDTH : 0) |
                 ((column->mask & LVCF_FMT) ? HDI_FORMAT : 0);
  // The header writes the text straight into the caller's buffer, so cchTextMax must go along as
  // its limit.
  heading.pszText = column->pszText;
  heading.cchTextMax = column->cchTextMax;
  if (!SendMessageA(state.header, HDM_GETITEMA, index, reinterpret_cast<LPARAM>(&heading))) return FALSE;
  column->cx = heading.cxy;
  column->fmt = heading.fmt;
  return TRUE;
}

LRESULT SetExtendedStyle(ListViewState& state, WPARAM mask, LPARAM style) {
  const DWORD old = state.extendedStyle;
  // A mask of 0 means that all bits are replaced. Otherwise only masked bits change: old 0x21 with
  // mask 0x20 and style 0 leaves 0x01. The old style is returned.
  const DWORD bits = mask ? static_cast<DWORD>(mask) : ~0u;
  state.extendedStyle = (old & ~bits) | (static_cast<DWORD>(style) & bits);
  return old;
}

void CreateHeader(HWND window, ListViewState& state) {
  RECT rect{};
  GetClientRect(window, &rect);
  state.header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE, 0, 0, rect.right, kHeaderHeight, window,
                                 nullptr, nullptr, nullptr);
}

}  // namespace

void ClickListViewRow(HWND listView, int row, bool doubleClick) {
  auto* state = StateOf<ListViewState>(FindRecord(listView));
  if (!state) return;
  // Any row number outside the list, such as -1, counts as a click on the empty area: the loop
  // then clears every row and iItem is reported as -1.
  const bool onRow = state->IsRow(static_cast<WPARAM>(row));
  for (size_t i = 0; i < state->rows.size(); ++i) {
    const UINT bits = (onRow && i == static_cast<size_t>(row)) ? (LVIS_SELECTED | LVIS_FOCUSED) : 0;
    // The states are updated before the parent is told, so its handler already sees the new
    // selection. Bits other than selected and focused are kept.
    state->rows[i].state = (state->rows[i].state & ~(LVIS_SELECTED | LVIS_FOCUSED)) | bits;
  }
  NMITEMACTIVATE activate{};
  activate.iItem = onRow ? row : -1;
  NotifyParent(listView, activate.hdr, NM_CLICK);
  // The NM_CLICK handler may destroy the list, so the window is checked again before the second
  // notification. The state pointer must not be used after the first one.
  if (doubleClick && IsWindow(listView)) NotifyParent(listView, activate.hdr, NM_DBLCLK);
}

LRESULT ListViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) InstallWindowState<ListViewState>(window);
  auto* state = StateOf<ListViewState>(FindRecord(window));
  if (!state) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    // Returning -1 makes the creation of the list fail, so a list that was created has a header
    // for the column messages to go to.
    case WM_CREATE: CreateHeader(window, *state); return state->header ? 0 : -1;
    case WM_SETFONT:
      // The header shows the list's font.
      SendMessageA(state->header, WM_SETFONT, wParam, lParam);
      return DefWindowProcA(window, message, wParam, lParam);
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(state->rows.size());
    case LVM_INSERTITEMA: return InsertItem(window, *state, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_DELETEITEM:
      if (!state->IsRow(wParam)) return FALSE;
      state->rows.erase(state->rows.begin() + static_cast<std::ptrdiff_t>(wParam));
      return TRUE;
    case LVM_DELETEALLITEMS: state->rows.clear(); return TRUE;
    case LVM_GETNEXTITEM: return NextItem(*state, wParam, static_cast<UINT>(lParam));
    case LVM_SETITEMSTATE: return SetItemState(window, *state, wParam, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_GETITEMSTATE:
      return state->IsRow(wParam) ? static_cast<LRESULT>(state->rows[wParam].state & static_cast<UINT>(lParam)) : 0;
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(state->rows.begin(), state->rows.end(),
                           [](const Row& row) { return (row.state & LVIS_SELECTED) != 0; });
    case LVM_GETITEMTEXTA: return GetItemText(*state, wParam, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_SETITEMTEXTA: return SetItemText(*state, wParam, reinterpret_cast<const LVITEMA*>(lParam));
    case LVM_INSERTCOLUMNA: return InsertColumn(*state, wParam, reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_DELETECOLUMN: return DeleteColumn(*state, wParam);
    case LVM_GETCOLUMNA: return GetColumn(*state, wParam, reinterpret_cast<LVCOLUMNA*>(lParam));
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(state->header);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: return SetExtendedStyle(*state, wParam, lParam);
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return state->extendedStyle;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace tavwin
