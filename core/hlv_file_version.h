// The version texts of a module's version block.
#pragma once

#include <tavwin/cstring.h>

class CHLVFileVersion {
 public:
  CHLVFileVersion() = default;
  CHLVFileVersion(const CHLVFileVersion&) = default;
  CHLVFileVersion& operator=(const CHLVFileVersion&) = default;
  virtual ~CHLVFileVersion() = default;

  CString m_productName;
  CString m_fileVersion;
  CString m_legalCopyright;
  CString m_specialBuild;
  CString m_fileDescription;
};

// The texts of the file's string block 041104b0 (language 1041, code page
// 0x04B0); every failure gives empty texts.
CHLVFileVersion ReadFileVersion(const std::string& path);
