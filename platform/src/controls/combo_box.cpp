// The ComboBox class as a drop-down list: items with item data and at most
// one selected item, whose text is the window's text. Programmatic changes
// do not notify; the user's choice notifies CBN_SELCHANGE.
#include <cstring>
#include <string>
#include <vector>

#include "controls/control_procs.h"
#include "tavwin/babel.h"
#include "tavwin/control_messages.h"
#include "tavwin/cstring.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

constexpr size_t kFirstItemRoom = 16;

// The text is held in CP932, and lengths reported to callers count its bytes, not characters.
struct ComboItem {
  std::string text;
  LRESULT data = 0;
};

// selection is -1 or a valid index into items. Code that inserts, deletes or clears items has to
// adjust it in the same step.
struct ComboBoxState final : WindowClassState {
  std::vector<ComboItem> items;
  int selection = -1;

  // Takes the raw message parameter. A -1 arrives as a huge unsigned value and is caught by the
  // int cast; the second test compares the full width against the count.
  bool IsItem(WPARAM index) const { return static_cast<int>(index) >= 0 && static_cast<size_t>(index) < items.size(); }

  void Describe(const WindowRecord&, std::string& out) const override {
    out += " items=[";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out += ", ";
      out += '"' + babel::Cp932ToUtf8(items[i].text) + '"';
    }
    out += "] sel=" + std::to_string(selection);
  }
};

const char* TextArgument(LPARAM lParam) {
  const char* text = reinterpret_cast<const char*>(lParam);
  return text ? text : "";
}

// Folds single-byte letters only, so the trail bytes of CP932 characters
// are compared as they are.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  // Left gives the whole text when it is shorter than the prefix, so such an item does not match.
  return CString(text).Left(static_cast<int>(std::strlen(prefix))).CompareNoCase(prefix) == 0;
}

bool EqualsNoCase(const std::string& text, const char* other) { return CString(text).CompareNoCase(other) == 0; }

// The first item after `start` (-1: from the beginning) that matches,
// wrapping round once; CB_ERR when none does.
template <typename Match>
LRESULT FindItem(const ComboBoxState& state, WPARAM start, Match match) {
  const int count = static_cast<int>(state.items.size());
  // With three items and start 1, first is 2 and the items are tried in the order 2, 0, 1: the
  // start item comes last, so repeated searches move on through the matches. An empty list skips
  // the loop, so the modulo never divides by zero.
  const int first = state.IsItem(start) ? static_cast<int>(start) + 1 : 0;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    if (match(state.items[static_cast<size_t>(index)].text)) return index;
  }
  return CB_ERR;
}

LRESULT InsertItem(ComboBoxState& state, WPARAM position, LPARAM text) {
  // A position that is no item appends, which CB_ADDSTRING relies on by passing -1.
  const size_t index = state.IsItem(position) ? static_cast<size_t>(position) : state.items.size();
  // A list is filled one item after the other; room for a usual list at the
  // first item spares its first regrowths.
  if (state.items.capacity() == 0) state.items.reserve(kFirstItemRoom);
  state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(index), ComboItem{TextArgument(text), 0});
  // Keeps the same item selected: with selection 2, an insertion at 1 or 2 makes it 3. No
  // selection (-1) is below any index and stays.
  if (state.selection >= static_cast<int>(index)) ++state.selection;
  return static_cast<LRESULT>(index);
}

LRESULT DeleteItem(ComboBoxState& state, WPARAM index) {
  if (!state.IsItem(index)) return CB_ERR;
  state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
  // Deleting the selected item leaves nothing selected; deleting one before it moves the index
  // down, so selection 2 becomes 1 when item 0 goes.
  if (state.selection == static_cast<int>(index)) {
    state.selection = -1;
  } else if (state.selection > static_cast<int>(index)) {
    --state.selection;
  }
  return static_cast<LRESULT>(state.items.size());
}

LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  // size counts the terminating zero, so 0 must leave here before the subtraction below wraps. A
  // size of 4 with a text of six bytes copies three, adds the zero and returns 3.
  if (!out || size == 0) return 0;
  const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(out, text.data(), count);
  out[count] = '\0';
  return static_cast<LRESULT>(count);
}

std::string SelectedText(const ComboBoxState& state) {
  return state.IsItem(static_cast<WPARAM>(state.selection)) ? state.items[static_cast<size_t>(state.selection)].text
                                                            : std::string();
}

}  // namespace

void SelectComboBoxItem(HWND comboBox, int index) {
  auto* state = StateOf<ComboBoxState>(FindRecord(comboBox));
  // An index outside the list is ignored without a notification. Picking the item already selected
  // does notify again.
  if (!state || !state->IsItem(static_cast<WPARAM>(index))) return;
  state->selection = index;
  NotifyParentCommand(comboBox, CBN_SELCHANGE);
}

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) InstallWindowState<ComboBoxState>(window);
  WindowRecord* record = FindRecord(window);
  if (!record) return 0;
  auto* state = StateOf<ComboBoxState>(record);
  if (!state) return DefWindowProcOf(*record, message, wParam, lParam);
  switch (message) {
    case CB_ADDSTRING: return InsertItem(*state, static_cast<WPARAM>(-1), lParam);
    case CB_INSERTSTRING: return InsertItem(*state, wParam, lParam);
    case CB_DELETESTRING: return DeleteItem(*state, wParam);
    case CB_RESETCONTENT:
      state->items.clear();
      state->selection = -1;
      return CB_OKAY;
    case CB_GETCOUNT: return static_cast<LRESULT>(state->items.size());
    case CB_GETCURSEL: return state->selection;
    case CB_SETCURSEL:
      // An index outside the list, -1 included, clears the selection.
      state->selection = state->IsItem(wParam) ? static_cast<int>(wParam) : -1;
      // CB_ERR is also the answer when the caller cleared the selection on purpose with -1.
      return state->selection >= 0 ? state->selection : CB_ERR;
    case CB_GETLBTEXT:
      if (!state->IsItem(wParam)) return CB_ERR;
      // The size passed is the item's own, not the caller's: the buffer must hold CB_GETLBTEXTLEN
      // plus one bytes.
      return CopyText(state->items[wParam].text, state->items[wParam].text.size() + 1, lParam);
    case CB_GETLBTEXTLEN:
      return state->IsItem(wParam) ? static_cast<LRESULT>(state->items[wParam].text.size()) : CB_ERR;
    case CB_FINDSTRING:
      return FindItem(*state, wParam,
                      [&](const std::string& text) { return StartsWithNoCase(text, TextArgument(lParam)); });
    case CB_FINDSTRINGEXACT:
      return FindItem(*state, wParam,
                      [&](const std::string& text) { return EqualsNoCase(text, TextArgument(lParam)); });
    case CB_SELECTSTRING: {
      const LRESULT found = FindItem(
          *state, wParam, [&](const std::string& text) { return StartsWithNoCase(text, TextArgument(lParam)); });
      // Without a match the old selection stays.
      if (found != CB_ERR) state->selection = static_cast<int>(found);
      return found;
    }
    case CB_GETITEMDATA: return state->IsItem(wParam) ? state->items[wParam].data : CB_ERR;
    case CB_SETITEMDATA:
      if (!state->IsItem(wParam)) return CB_ERR;
      state->items[wParam].data = lParam;
      return CB_OKAY;
    case WM_SETTEXT: {
      // A drop-down list shows only its items: the text selects its item.
      const LRESULT found = FindItem(*state, static_cast<WPARAM>(-1),
                                     [&](const std::string& text) { return EqualsNoCase(text, TextArgument(lParam)); });
      // Text that matches no item is refused and the selection is left alone.
      if (found == CB_ERR) return CB_ERR;
      state->selection = static_cast<int>(found);
      return TRUE;
    }
    // The window text is derived from the selection at each request, so no second copy has to
    // follow changes to the list; without a selection it is empty.
    case WM_GETTEXT: return CopyText(SelectedText(*state), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(SelectedText(*state).size());
    default: return DefWindowProcOf(*record, message, wParam, lParam);
  }
}

}  // namespace tavwin
