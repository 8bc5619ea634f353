// The SysHeader32 class: the column headings of a list view in report mode.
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

// One column heading. A field that the caller's mask leaves out on insertion keeps its default
// here: empty text, width 0, format 0.
struct HeaderItem {
  std::string text;
  int width = 0;
  int format = 0;
};

struct HeaderState final : WindowClassState {
  std::vector<HeaderItem> items;

  // The first test narrows the index to int, so a WPARAM made from -1 is refused; the second
  // compares the full value with the count.
  bool IsItem(WPARAM index) const { return static_cast<int>(index) >= 0 && static_cast<size_t>(index) < items.size(); }

  // Texts are held in code page 932 and converted here, so two columns come out as columns=["Name"
  // 80, "Size" 40].
  void Describe(const WindowRecord&, std::string& out) const override {
    out += " columns=[";
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out += ", ";
      out += '"' + babel::Cp932ToUtf8(items[i].text) + "\" " + std::to_string(items[i].width);
    }
    out += ']';
  }
};

// Returns the index the column really got, or -1 without a structure. A position past the end
// appends: position 9 with two columns gives index 2.
LRESULT InsertItem(HeaderState& state, WPARAM position, const HDITEMA* given) {
  if (!given) return -1;
  HeaderItem item;
  if ((given->mask & HDI_TEXT) && given->pszText) item.text = given->pszText;
  if (given->mask & HDI_WIDTH) item.width = given->cxy;
  if (given->mask & HDI_FORMAT) item.format = given->fmt;
  const size_t index = std::min(static_cast<size_t>(position), state.items.size());
  state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(index), item);
  return static_cast<LRESULT>(index);
}

LRESULT GetItem(const HeaderState& state, WPARAM index, HDITEMA* out) {
  if (!state.IsItem(index) || !out) return FALSE;
  const HeaderItem& item = state.items[index];
  // One byte is kept for the terminator: with cchTextMax 5, "Width" is copied as "Widt" and a NUL.
  // Without a usable buffer the text is skipped, yet the call still returns TRUE.
  if ((out->mask & HDI_TEXT) && out->pszText && out->cchTextMax > 0) {
    const size_t count = std::min(item.text.size(), static_cast<size_t>(out->cchTextMax - 1));
    std::memcpy(out->pszText, item.text.data(), count);
    out->pszText[count] = '\0';
  }
  if (out->mask & HDI_WIDTH) out->cxy = item.width;
  if (out->mask & HDI_FORMAT) out->fmt = item.format;
  return TRUE;
}

}  // namespace

LRESULT HeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) InstallWindowState<HeaderState>(window);
  auto* state = StateOf<HeaderState>(FindRecord(window));
  if (!state) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case HDM_GETITEMCOUNT: return static_cast<LRESULT>(state->items.size());
    case HDM_INSERTITEMA: return InsertItem(*state, wParam, reinterpret_cast<const HDITEMA*>(lParam));
    case HDM_DELETEITEM:
      if (!state->IsItem(wParam)) return FALSE;
      // Later columns move down by one index, so a caller holding data by column has to shift it
      // too, as the list view does.
      state->items.erase(state->items.begin() + static_cast<std::ptrdiff_t>(wParam));
      return TRUE;
    case HDM_GETITEMA: return GetItem(*state, wParam, reinterpret_cast<HDITEMA*>(lParam));
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace tavwin
