// Fonts: a font is a description (LOGFONT) in a table of the stand-in; equal
// descriptions share one handle, and fonts live as long as the process, so
// DeleteObject leaves them. A dialog's base units come from its font, as
// Win32 takes them from the font's metrics: at 96 dots per inch the height
// of a Japanese Gothic face is its character height, and its average Latin
// character is half as wide.
#pragma once

#include "tavwin/win_types.h"

constexpr int LF_FACESIZE = 32;

struct LOGFONTA {
  LONG lfHeight;  // negative: the character height in pixels; positive: the cell height
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;

constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SHIFTJIS_CHARSET = 128;

// Null for a null description.
HFONT CreateFontIndirectA(const LOGFONTA* description);
// Copies a font's description; answers the bytes copied, 0 for what is no font.
int GetObjectA(HANDLE object, int size, LPVOID buffer);
// The system font's base units: 8 wide, 16 high.
LONG GetDialogBaseUnits();
// Dialog units to pixels with the base units of the dialog's font (the
// system font's when it has none).
BOOL MapDialogRect(HWND dialog, LPRECT rect);
// number * numerator / denominator, rounded half away from zero; -1 for a zero denominator.
int MulDiv(int number, int numerator, int denominator);

namespace tavwin {

bool IsFont(HANDLE object);
// Width and height of a font's dialog base units; the system font's for null.
SIZE FontBaseUnits(HFONT font);
// Dialog units to pixels with the given base units.
RECT DialogUnitsToPixels(const RECT& units, const SIZE& baseUnits);

}  // namespace tavwin
