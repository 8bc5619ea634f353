#include "core/hlv_xml_reader.h"

#include <algorithm>

#include <tavwin/message_box.h>
#include <boost/property_tree/xml_parser.hpp>

#include "core/paths.h"
#include "core/xml_nesting.h"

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

// Reads the file as Boost's reader does, with its failure texts, after the
// nesting of its elements is found within what the recursive parser can
// take. A directory cannot be opened as a file. The identity is that of the
// file that was read.
void ParseFile(const std::string& path, boost::property_tree::ptree& tree, FileIdentity* identity) {
  namespace xml = boost::property_tree::xml_parser;
  std::string text;
  const FileReadResult read = ReadWholeFile(path, &text, identity);
  if (read == FileReadResult::kCannotOpen) throw xml::xml_parser_error("cannot open file", path, 0);
  if (read == FileReadResult::kReadError) throw xml::xml_parser_error("read error", path, 0);
  const XmlNestingExcess excess = FindXmlNestingExcess(text);
  if (excess.found) throw xml::xml_parser_error(XmlNestingMessage(), path, excess.line);
  ReadXmlText(text, tree, path);
  if (tree.empty()) throw xml::xml_parser_error("the document holds no element", path, 0);
}

}  // namespace

// Boost's read_xml with the flags no_comments and trim_whitespace, without
// its copy of the stream into a buffer: the text is that buffer, zero at its
// end as std::string keeps it, parsed in place by the same parser and turned
// into the tree by the same node reader, with the same error text and line.
void ReadXmlText(std::string& text, boost::property_tree::ptree& tree, const std::string& filename) {
  namespace xml = boost::property_tree::xml_parser;
  namespace rapidxml = boost::property_tree::detail::rapidxml;
  constexpr int kParseFlags = rapidxml::parse_normalize_whitespace | rapidxml::parse_trim_whitespace;
  constexpr int kReadFlags = xml::no_comments | xml::trim_whitespace;
  try {
    rapidxml::xml_document<char> document;
    document.parse<kParseFlags>(&text[0]);
    boost::property_tree::ptree local;
    for (rapidxml::xml_node<char>* child = document.first_node(); child; child = child->next_sibling()) {
      xml::read_xml_node(child, local, kReadFlags);
    }
    tree.swap(local);
  } catch (const rapidxml::parse_error& error) {
    const long line = static_cast<long>(std::count(&text[0], error.where<char>(), '\n') + 1);
    throw xml::xml_parser_error(error.what(), filename, static_cast<unsigned long>(line));
  }
}

bool CHLVXmlReader::Read(std::string& error) {
  namespace xml = boost::property_tree::xml_parser;
  const std::string path = FileSystemPath(m_path);
  KeptTree& kept = TheKeptTree();
  // Only a kept tree of this path needs the file looked at before it is read.
  m_identified = kept.held && kept.path == path && GetFileIdentity(path, &m_identity);
  if (m_identified && kept.identity == m_identity) {
    m_tree.swap(kept.tree);
    kept = KeptTree();
    return true;
  }
  boost::property_tree::ptree tree;
  m_identified = false;
  try {
    ParseFile(path, tree, &m_identity);
    m_identified = true;
  } catch (const xml::xml_parser_error& e) {
    error = FormatXmlReaderError(path, e.line(), e.message());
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
