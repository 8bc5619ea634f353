/*
 * Stores strings, dialogs, image ids and version data per module and serves them through the Win32
 * resource functions. The Register functions convert UTF-8 text to code page 932 and put it in the
 * module's table entry; the lookups read it from there without further conversion. Images have no
 * pixels: LoadImageA hands out a numbered handle for a registered id and keeps its details in
 * ImageTable until it is removed. Version data is turned into one flat block, which VerQueryValueA
 * searches.
 */
#include "tavwin/resources.h"

#include <strings.h>
#include <cstdio>
#include <cstring>

#include "module_table.h"
#include "tavwin/babel.h"
#include "tavwin/fonts.h"
#include "tavwin/module.h"

namespace tavwin {
namespace {

constexpr char kVersionMagic[] = "TAVVERS";

ModuleResources* ResourcesOf(HINSTANCE module) {
  ModuleEntry* entry = ModuleTable::Instance().Find(module);
  return entry ? &entry->resources : nullptr;
}

ModuleResources& EnsureResources(HINSTANCE module) {
  // The path is unknown here, so an empty one is passed; AttachModule can fill it in later.
  return ModuleTable::Instance().Ensure(module, std::string()).resources;
}

// A name given as text gives 0, which LoadImageA refuses.
UINT ResourceId(LPCSTR name) { return IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)) : 0; }

bool HasId(const std::vector<UINT>& ids, UINT id) {
  for (UINT each : ids) {
    if (each == id) return true;
  }
  return false;
}

class ImageTable {
 public:
  static ImageTable& Instance() {
    static ImageTable* table = new ImageTable;
    return *table;
  }
  HANDLE Add(const ImageInfo& info) {
    // Handles count up from 0x7000 and are not reused, so loading one id twice gives two handles,
    // each to be removed on its own.
    HANDLE handle = reinterpret_cast<HANDLE>(m_nextHandle++);
    m_images[handle] = info;
    return handle;
  }
  const ImageInfo* Find(HANDLE handle) const {
    const auto it = m_images.find(handle);
    return it == m_images.end() ? nullptr : &it->second;
  }
  bool Remove(HANDLE handle) { return m_images.erase(handle) > 0; }

 private:
  uintptr_t m_nextHandle = 0x7000;
  std::map<HANDLE, ImageInfo> m_images;
};

// Where the block's strings lie: \StringFileInfo\<language><code page>\ (the
// language and code page in four hex digits each).
std::string StringsPath(const VersionBlock& block) {
  char path[64];
  // Language 0x0411 with code page 932 (0x03a4) gives \StringFileInfo\041103a4 and a closing
  // backslash.
  const int length = std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\", block.language, block.codePage);
  return std::string(path, static_cast<size_t>(length));
}

// The layout is the magic with its null, then for each string the full path and name, a null, the
// value and a null. One more null, read as an empty key, ends the list.
std::string SerializeVersionBlock(const VersionBlock& block) {
  const std::string path = StringsPath(block);
  std::string data(kVersionMagic, sizeof kVersionMagic);
  for (const auto& [name, value] : block.strings) {
    data += path;
    data += name;
    data += '\0';
    data += value;
    data += '\0';
  }
  data += '\0';
  return data;
}

}  // namespace

void RegisterString(HINSTANCE module, UINT id, const std::string& utf8) {
  EnsureResources(module).strings[id] = babel::Utf8ToCp932(utf8);
}

void RegisterDialog(HINSTANCE module, UINT id, const DialogTemplate& utf8Template) {
  DialogTemplate converted = utf8Template;
  converted.caption = babel::Utf8ToCp932(converted.caption);
  converted.fontName = babel::Utf8ToCp932(converted.fontName);
  for (DialogItemTemplate& item : converted.items) {
    item.text = babel::Utf8ToCp932(item.text);
    for (std::string& comboItem : item.comboItems) comboItem = babel::Utf8ToCp932(comboItem);
  }
  EnsureResources(module).dialogs[id] = std::move(converted);
}

void RegisterVersionBlock(HINSTANCE module, const VersionBlock& utf8Block) {
  VersionBlock converted = utf8Block;
  // Only the values are converted; the names stay as given and become part of the lookup keys.
  for (auto& entry : converted.strings) entry.second = babel::Utf8ToCp932(entry.second);
  EnsureResources(module).version = std::move(converted);
}

void RegisterIcon(HINSTANCE module, UINT id) { EnsureResources(module).icons.push_back(id); }
void RegisterBitmap(HINSTANCE module, UINT id) { EnsureResources(module).bitmaps.push_back(id); }

// The pointer leads into the module's table entry, so it must not be used after DetachModule
// erases that entry.
const std::string* FindStringResource(HINSTANCE module, UINT id) {
  ModuleResources* resources = ResourcesOf(module);
  if (!resources) return nullptr;
  const auto it = resources->strings.find(id);
  return it == resources->strings.end() ? nullptr : &it->second;
}

const DialogTemplate* FindDialogResource(HINSTANCE module, UINT id) {
  ModuleResources* resources = ResourcesOf(module);
  if (!resources) return nullptr;
  const auto it = resources->dialogs.find(id);
  return it == resources->dialogs.end() ? nullptr : &it->second;
}

const ImageInfo* FindImage(HANDLE image) { return ImageTable::Instance().Find(image); }

}  // namespace tavwin

using tavwin::ImageTable;

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
  const std::string* text = tavwin::FindStringResource(module, id);
  if (!text || !buffer || size <= 0) return 0;
  // The size counts the terminating null: with a size of 4, a text of 10 bytes is cut to 3 and 3
  // is returned.
  const size_t count = std::min(text->size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text->data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT) {
  tavwin::ModuleResources* resources = tavwin::ResourcesOf(module);
  const UINT id = tavwin::ResourceId(name);
  if (!resources || id == 0) return nullptr;
  // A type that is neither icon nor bitmap picks the bitmap list for a moment, but the next line
  // refuses it.
  const std::vector<UINT>& ids = type == IMAGE_ICON ? resources->icons : resources->bitmaps;
  if ((type != IMAGE_ICON && type != IMAGE_BITMAP) || !tavwin::HasId(ids, id)) return nullptr;
  return ImageTable::Instance().Add({module, id, type, cx, cy});
}

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
  return static_cast<HBITMAP>(LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

BOOL DestroyIcon(HICON icon) { return ImageTable::Instance().Remove(icon) ? TRUE : FALSE; }
// Fonts are shared and live as long as the process.
BOOL DeleteObject(HANDLE object) {
  return (tavwin::IsFont(object) || ImageTable::Instance().Remove(object)) ? TRUE : FALSE;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

namespace {

// A result that is not null also means that the optional holds a value, so callers may dereference
// twice. Only modules in the table are found; the file itself is not read.
const std::optional<tavwin::VersionBlock>* VersionOfFile(LPCSTR path) {
  if (!path) return nullptr;
  HINSTANCE module = tavwin::FindModuleByPath(path);
  tavwin::ModuleResources* resources = tavwin::ResourcesOf(module);
  if (!resources || !resources->version) return nullptr;
  return &resources->version;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR path, DWORD* handle) {
  if (handle) *handle = 0;
  const auto* version = VersionOfFile(path);
  if (!version) return 0;
  return static_cast<DWORD>(tavwin::SerializeVersionBlock(**version).size());
}

BOOL GetFileVersionInfoA(LPCSTR path, DWORD, DWORD length, LPVOID data) {
  const auto* version = VersionOfFile(path);
  if (!version || !data) return FALSE;
  const std::string block = tavwin::SerializeVersionBlock(**version);
  // The block is given whole or not at all; GetFileVersionInfoSizeA gives the length needed.
  if (length < block.size()) return FALSE;
  std::memcpy(data, block.data(), block.size());
  return TRUE;
}

// The value returned points into the caller's block, so the block must outlive it. Since the
// stored keys all start with \StringFileInfo, a query for the root or for \VarFileInfo\Translation
// finds nothing.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* value, PUINT length) {
  if (!block || !subBlock || !value) return FALSE;
  const char* cursor = static_cast<const char*>(block);
  if (std::memcmp(cursor, tavwin::kVersionMagic, sizeof tavwin::kVersionMagic) != 0) return FALSE;
  cursor += sizeof tavwin::kVersionMagic;
  while (*cursor) {
    const char* key = cursor;
    const char* text = key + std::strlen(key) + 1;
    if (strcasecmp(key, subBlock) == 0) {
      *value = const_cast<char*>(text);
      // Includes the null: the value 1.0 gives 4.
      if (length) *length = static_cast<UINT>(std::strlen(text) + 1);
      return TRUE;
    }
    cursor = text + std::strlen(text) + 1;
  }
  return FALSE;
}
