/*
 * Loads a module's version block into memory and picks its texts out by name. ReadFileVersion
 * fetches the block once and asks QueryVersionString for each field; a missing text leaves just
 * that field empty.
 */
#include "core/hlv_file_version.h"

#include <vector>

#include <tavwin/resources.h>

namespace {

CString QueryVersionString(const std::vector<char>& block, const char* name) {
  CString subBlock;
  // 1041 is 0411 in four hex digits, so ProductName is looked up as
  // \StringFileInfo\041104b0\ProductName.
  subBlock.Format("\\StringFileInfo\\%04X04b0\\%s", 1041u, name);
  LPVOID value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), subBlock, &value, &length) || !value) return CString();
  // The value points into the block, so it is no use once the block is gone.
  return CString(static_cast<const char*>(value));
}

}  // namespace

CHLVFileVersion ReadFileVersion(const std::string& path) {
  CHLVFileVersion version;
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return version;
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(path.c_str(), handle, size, block.data())) return version;
  version.m_productName = QueryVersionString(block, "ProductName");
  version.m_fileVersion = QueryVersionString(block, "FileVersion");
  version.m_specialBuild = QueryVersionString(block, "SpecialBuild");
  version.m_legalCopyright = QueryVersionString(block, "LegalCopyright");
  version.m_fileDescription = QueryVersionString(block, "FileDescription");
  return version;
}
