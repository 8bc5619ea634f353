// XML fixtures of the model tests, read the way the module reads its files.
#pragma once

#include <string>

#include "core/ptree_helpers.h"

namespace modeltest {

// The document of the XML text, read through CHLVXmlReader from a file.
PTree ReadDocument(const std::string& xml);
// Its top-level element.
PTree ReadElement(const std::string& xml);

}  // namespace modeltest
