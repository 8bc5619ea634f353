/*
 * Turns XML text into property trees through a temporary file; a failed read throws the reader's
 * error text.
 */
#include "tests/model/model_test_support.h"

#include <stdexcept>

#include "core/hlv_xml_reader.h"
#include "model/vemo_node.h"
#include "tests/support/test_support.h"

namespace modeltest {

PTree ReadDocument(const std::string& xml) {
  tavtest::TempDir dir;
  CHLVXmlReader reader(dir.Write("fixture.xml", xml));
  std::string error;
  if (!reader.Read(error)) throw std::runtime_error(error);
  return reader.m_tree;
}

PTree ReadElement(const std::string& xml) {
  const PTree document = ReadDocument(xml);
  // Returned by value, since the element lives inside the local document.
  return *VEMO::FirstChildElement(document);
}

}  // namespace modeltest
