// CZOVAVemoUIContainer: a map from name to element whose elements it does
// not own. The core element holds one; nothing fills it.
#pragma once

#include <unordered_map>
#include <utility>

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoUIContainer {
 public:
  using Map = std::unordered_map<CString, CZOVAVemoElement*, CStringHash>;
  using Entry = std::pair<const CString, CZOVAVemoElement*>;

  CZOVAVemoUIContainer() = default;
  CZOVAVemoUIContainer(const CZOVAVemoUIContainer&) = delete;
  CZOVAVemoUIContainer& operator=(const CZOVAVemoUIContainer&) = delete;
  virtual ~CZOVAVemoUIContainer();

  virtual void Clear();
  virtual bool Add(const CString& name, CZOVAVemoElement* element);
  // False, the map unchanged, when the name is present already.
  virtual bool Insert(const Entry& entry);

  Map m_elements;
};

}  // namespace VEMO
