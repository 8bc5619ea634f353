/*
 * Keeps font descriptions in a table and computes dialog units from them, without rendering or
 * measuring glyphs. A handle is the table index in disguise, so CreateFontIndirectA adds an entry
 * or finds an equal one, and GetObjectA and FontBaseUnits turn the handle back into its
 * description. Dialog rectangles are then scaled by those base units with the rounding that MulDiv
 * shares.
 */
#include "tavwin/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tavwin/window_table.h"

namespace tavwin {
namespace {

constexpr uintptr_t kFirstFontHandle = 0x48000000;
constexpr SIZE kSystemBaseUnits{8, 16};

// number * numerator / denominator, rounded half away from zero, as Win32's
// MulDiv rounds; the denominator is not 0.
inline int ScaleRounded(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = std::llabs(product);
  const long long divisor = std::llabs(static_cast<long long>(denominator));
  const long long rounded = (magnitude + divisor / 2) / divisor;
  return static_cast<int>(negative ? -rounded : rounded);
}

// Compares field by field instead of with memcmp, since the bytes behind the terminator of the
// face name may differ between equal fonts.
bool SameDescription(const LOGFONTA& a, const LOGFONTA& b) {
  return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
         a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
         a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision && a.lfQuality == b.lfQuality &&
         a.lfPitchAndFamily == b.lfPitchAndFamily && std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// Entries are never removed or reordered, because each handle depends on its index.
class FontTable {
 public:
  static FontTable& Instance() {
    // Never deleted, so fonts can still be looked up while static objects are destroyed at exit.
    static FontTable* table = new FontTable;
    return *table;
  }

  HFONT Add(const LOGFONTA& description) {
    for (size_t i = 0; i < m_fonts.size(); ++i) {
      if (SameDescription(m_fonts[i], description)) return HandleOf(i);
    }
    m_fonts.push_back(description);
    // Guarantees a terminated name even when the caller filled the whole array.
    m_fonts.back().lfFaceName[LF_FACESIZE - 1] = '\0';
    return HandleOf(m_fonts.size() - 1);
  }

  // Accepts any handle value and returns null unless it is one that HandleOf gave out: 0x48000008
  // is index 2, while 0x48000006 is no multiple of 4 from the start. The pointer holds only until
  // the next Add, which may move the vector.
  const LOGFONTA* Find(HANDLE handle) const {
    const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    if (value < kFirstFontHandle || (value - kFirstFontHandle) % 4 != 0) return nullptr;
    const size_t index = (value - kFirstFontHandle) / 4;
    return index < m_fonts.size() ? &m_fonts[index] : nullptr;
  }

 private:
  static HFONT HandleOf(size_t index) { return reinterpret_cast<HFONT>(kFirstFontHandle + 4 * index); }

  std::vector<LOGFONTA> m_fonts;
};

}  // namespace

bool IsFont(HANDLE object) { return FontTable::Instance().Find(object) != nullptr; }

SIZE FontBaseUnits(HFONT font) {
  const LOGFONTA* description = FontTable::Instance().Find(font);
  if (!description || description->lfHeight == 0) return kSystemBaseUnits;
  const LONG height = std::abs(description->lfHeight);
  // The average width is taken as half the height, rounded up: a height of -12 gives 6 by 12, and
  // -13 gives 7 by 13.
  return SIZE{(height + 1) / 2, height};
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// Each edge is rounded by itself: with a base width of 6, edges 1 and 2 become 2 and 3, so the
// width is 1 pixel although one unit alone would round to 2.
RECT DialogUnitsToPixels(const RECT& units, const SIZE& baseUnits) {
  return RECT{ScaleRounded(units.left, baseUnits.cx, 4), ScaleRounded(units.top, baseUnits.cy, 8),
              ScaleRounded(units.right, baseUnits.cx, 4), ScaleRounded(units.bottom, baseUnits.cy, 8)};
}

}  // namespace tavwin

HFONT CreateFontIndirectA(const LOGFONTA* description) {
  return description ? tavwin::FontTable::Instance().Add(*description) : nullptr;
}

int GetObjectA(HANDLE object, int size, LPVOID buffer) {
  const LOGFONTA* description = tavwin::FontTable::Instance().Find(object);
  if (!description) return 0;
  // A null buffer asks for the size needed.
  if (!buffer) return static_cast<int>(sizeof(LOGFONTA));
  // A negative size copies nothing, and a large one stops at the structure's end.
  const size_t count = std::min(static_cast<size_t>(std::max(size, 0)), sizeof(LOGFONTA));
  std::memcpy(buffer, description, count);
  return static_cast<int>(count);
}

LONG GetDialogBaseUnits() { return MAKELONG(tavwin::kSystemBaseUnits.cx, tavwin::kSystemBaseUnits.cy); }

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  if (!IsWindow(dialog) || !rect) return FALSE;
  // Without a font this is null, and the system base units apply.
  const auto font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  *rect = tavwin::DialogUnitsToPixels(*rect, tavwin::FontBaseUnits(font));
  return TRUE;
}

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  return tavwin::ScaleRounded(number, numerator, denominator);
}
