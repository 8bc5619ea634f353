// The resources of a module: string table, dialog templates, version block,
// icons and bitmaps. A module registers its own at load time; texts are given
// in UTF-8 and held in CP932 from then on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tavwin/win_types.h"

namespace tavwin {

// Rectangles of dialog templates are in dialog units, as left, top, right
// and bottom; a template table's x, y, width and height make one with this.
constexpr RECT DialogRect(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

struct DialogItemTemplate {
  std::string className;  // "Button", "Edit", "Static", "ComboBox", "msctls_updown32", ...
  int id = 0;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};
  std::vector<std::string> comboItems;  // initial items of a combo box
};

// A dialog template. Its font, used with DS_SETFONT, is a face, a size in
// points, and the weight and character set that an extended template gives.
struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};
  std::string fontName;
  int fontSize = 0;
  int fontWeight = 400;  // FW_NORMAL
  BYTE fontCharSet = 1;  // DEFAULT_CHARSET
  std::string caption;
  std::vector<DialogItemTemplate> items;
};

struct VersionBlock {
  WORD language = 0;
  WORD codePage = 0;
  std::vector<std::pair<std::string, std::string>> strings;  // name, value
};

struct ModuleResources {
  std::map<UINT, std::string> strings;
  std::map<UINT, DialogTemplate> dialogs;
  std::optional<VersionBlock> version;
  std::vector<UINT> icons;
  std::vector<UINT> bitmaps;
};

void RegisterString(HINSTANCE module, UINT id, const std::string& utf8);
void RegisterDialog(HINSTANCE module, UINT id, const DialogTemplate& utf8Template);
void RegisterVersionBlock(HINSTANCE module, const VersionBlock& utf8Block);
void RegisterIcon(HINSTANCE module, UINT id);
void RegisterBitmap(HINSTANCE module, UINT id);

const std::string* FindStringResource(HINSTANCE module, UINT id);
const DialogTemplate* FindDialogResource(HINSTANCE module, UINT id);

// What a loaded icon or bitmap handle stands for.
struct ImageInfo {
  HINSTANCE module = nullptr;
  UINT id = 0;
  UINT type = 0;  // IMAGE_ICON or IMAGE_BITMAP
  int width = 0;
  int height = 0;
};
const ImageInfo* FindImage(HANDLE image);

}  // namespace tavwin

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);
HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);
BOOL DestroyIcon(HICON icon);
BOOL DeleteObject(HANDLE object);
int GetSystemMetrics(int index);

DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle);
BOOL GetFileVersionInfoA(LPCSTR path, DWORD handle, DWORD length, LPVOID data);
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, PUINT length);
