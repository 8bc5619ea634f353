// The element factory: a new, empty element for the XML element names of the
// definition grammar (compared without regard to case).
#pragma once

#include <memory>
#include <string>

#include "model/zova_vemo_element.h"

namespace VEMO {

// Null for a name outside the grammar, and when creating fails. The chip,
// the special categories and the settings roots are made by their readers.
std::unique_ptr<CZOVAVemoElement> CreateVemoElement(const std::string& elementName);

}  // namespace VEMO
