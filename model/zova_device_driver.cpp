/*
 * Fills a driver block from its XML element and empties or copies it as a whole. Read clears the
 * block before it visits the children, because the lists are only ever appended to.
 */
#include "model/zova_device_driver.h"

#include "model/vemo_node.h"

namespace CPU {

CZOVADeviceDriver::~CZOVADeviceDriver() = default;

void CZOVADeviceDriver::Clear() { *this = CZOVADeviceDriver(); }

void CZOVADeviceDriver::Read(const PTree& node) {
  Clear();
  VEMO::ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "init") {
      // A second init replaces the first, while repeated operation, ScriptFiles and CopyFiles
      // elements add to their lists.
      init = CString(child.data());
    } else if (name == "operation") {
      operations.emplace_back(child.data());
    } else if (name == "ScriptFiles") {
      ReadFileList(child, ScriptFiles);
    } else if (name == "CopyFiles") {
      ReadFileList(child, CopyFiles);
    }
  });
}

void CZOVADeviceDriver::Copy(const CZOVADeviceDriver& other) { *this = other; }

void ReadFileList(const PTree& node, std::vector<CString>& list) {
  VEMO::ForEachChildElement(node, [&list](const std::string& name, const PTree& child) {
    if (name == "file") list.emplace_back(child.data());
  });
}

}  // namespace CPU
