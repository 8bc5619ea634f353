// CZOVADeviceDriver: the driver that source generation installs for one
// peripheral: its initialisation function, its operations, the scripts that
// generate its sources and the files copied for it.
#pragma once

#include <vector>

#include <tavwin/cstring.h>

#include "core/ptree_helpers.h"

namespace CPU {

class CZOVADeviceDriver {
 public:
  CZOVADeviceDriver() = default;
  CZOVADeviceDriver(const CZOVADeviceDriver&) = default;
  CZOVADeviceDriver& operator=(const CZOVADeviceDriver&) = default;
  virtual ~CZOVADeviceDriver();

  virtual void Clear();
  // Replaces the block with what a Driver element says.
  virtual void Read(const PTree& node);
  virtual void Copy(const CZOVADeviceDriver& other);

  CString init;
  std::vector<CString> ScriptFiles;
  std::vector<CString> CopyFiles;
  std::vector<CString> operations;
};

// Appends the text of every child element named exactly "file", in
// document order; the list is not emptied first.
void ReadFileList(const PTree& node, std::vector<CString>& list);

}  // namespace CPU
