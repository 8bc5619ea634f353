#include "core/hlv_xml_reader.h"

#include <locale>

#include <boost/property_tree/xml_parser.hpp>
#include <tavwin/message_box.h>

#include "core/paths.h"

std::string FormatXmlReaderError(const std::string& file, unsigned long line, const std::string& message) {
  return "XMLException Error at file \"" + file + "\", line " + std::to_string(line) + "\n  Message: " + message;
}

bool CHLVXmlReader::Read(std::string& error) {
  namespace xml = boost::property_tree::xml_parser;
  boost::property_tree::ptree tree;
  try {
    xml::read_xml(FileSystemPath(m_path), tree, xml::no_comments | xml::trim_whitespace, std::locale());
    if (tree.empty()) throw xml::xml_parser_error("the document holds no element", m_path, 0);
  } catch (const xml::xml_parser_error& e) {
    error = FormatXmlReaderError(e.filename(), e.line(), e.message());
    MessageBoxA(nullptr, error.c_str(), nullptr, MB_ICONERROR);
    return false;
  }
  m_tree.swap(tree);
  return true;
}
