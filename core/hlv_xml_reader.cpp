#include "core/hlv_xml_reader.h"

#include <locale>

#include <boost/property_tree/xml_parser.hpp>
#include <tavwin/message_box.h>

#include "core/paths.h"

std::string FormatXmlReaderError(const std::string& file, unsigned long line, const std::string& message) {
  return "XMLException Error at file \"" + file + "\", line " + std::to_string(line) + "\n  Message: " + message;
}

namespace {

// A tree handed over for the next read of its file.
struct KeptTree {
  std::string path;
  FileIdentity identity;
  boost::property_tree::ptree tree;
  bool held = false;
};

// Destroyed with the module when the host unloads it.
KeptTree& TheKeptTree() {
  static KeptTree kept;
  return kept;
}

}  // namespace

bool CHLVXmlReader::Read(std::string& error) {
  namespace xml = boost::property_tree::xml_parser;
  const std::string path = FileSystemPath(m_path);
  m_identified = GetFileIdentity(path, &m_identity);
  KeptTree& kept = TheKeptTree();
  if (kept.held && m_identified && kept.path == path && kept.identity == m_identity) {
    m_tree.swap(kept.tree);
    kept = KeptTree();
    return true;
  }
  boost::property_tree::ptree tree;
  try {
    xml::read_xml(path, tree, xml::no_comments | xml::trim_whitespace, std::locale());
    if (tree.empty()) throw xml::xml_parser_error("the document holds no element", m_path, 0);
  } catch (const xml::xml_parser_error& e) {
    error = FormatXmlReaderError(e.filename(), e.line(), e.message());
    MessageBoxA(nullptr, error.c_str(), nullptr, MB_ICONERROR);
    return false;
  }
  m_tree.swap(tree);
  return true;
}

void CHLVXmlReader::KeepForNextRead() {
  KeptTree& kept = TheKeptTree();
  kept = KeptTree();
  if (!m_identified) return;
  kept.path = FileSystemPath(m_path);
  kept.identity = m_identity;
  kept.tree.swap(m_tree);
  kept.held = true;
}
