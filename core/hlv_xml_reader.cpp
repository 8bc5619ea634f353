#include "core/hlv_xml_reader.h"

#include <algorithm>
#include <list>

#include <boost/property_tree/xml_parser.hpp>
#include <tavwin/message_box.h>

#include "core/paths.h"
#include "core/xml_nesting.h"

std::string FormatXmlReaderError(const std::string& file, unsigned long line, const std::string& message) {
  return "XMLException Error at file \"" + file + "\", line " + std::to_string(line) + "\n  Message: " + message;
}

namespace {

// A tree handed over for a later read of its file, with the bytes it was
// parsed from. A tree has no moves, only deep copies: it changes hands by swap.
struct KeptTree {
  std::string path;
  std::string text;
  boost::property_tree::ptree tree;
};

// The trees of the files read last, oldest first; destroyed with the module
// when the host unloads it. A tree takes some 30 times the bytes of its
// text, so the texts kept are bounded as well as their number.
constexpr size_t kMaxKeptTrees = 8;
constexpr size_t kMaxKeptTextBytes = 2 << 20;

std::list<KeptTree>& KeptTrees() {
  static std::list<KeptTree> kept;
  return kept;
}

std::list<KeptTree>::iterator FindKeptTree(const std::string& path) {
  std::list<KeptTree>& kept = KeptTrees();
  return std::find_if(kept.begin(), kept.end(), [&](const KeptTree& each) { return each.path == path; });
}

// Reads the file's bytes as Boost's reader does, with its failure texts. A
// directory cannot be opened as a file.
std::string ReadFileText(const std::string& path) {
  namespace xml = boost::property_tree::xml_parser;
  std::string text;
  const FileReadResult read = ReadWholeFile(path, &text);
  if (read == FileReadResult::kCannotOpen) throw xml::xml_parser_error("cannot open file", path, 0);
  if (read == FileReadResult::kReadError) throw xml::xml_parser_error("read error", path, 0);
  return text;
}

// Parses the text as Boost's reader does, after the nesting of its elements
// is found within what the recursive parser can take.
void ParseText(std::string& text, const std::string& path, boost::property_tree::ptree& tree) {
  namespace xml = boost::property_tree::xml_parser;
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
  boost::property_tree::ptree tree;
  try {
    std::string text = ReadFileText(path);
    const auto kept = FindKeptTree(path);
    if (kept != KeptTrees().end()) {
      const bool unchanged = kept->text == text;
      if (unchanged) tree.swap(kept->tree);
      KeptTrees().erase(kept);
      if (unchanged) {
        m_tree.swap(tree);
        m_text = std::move(text);
        return true;
      }
    }
    std::string parsed = text;
    ParseText(parsed, path, tree);
    m_text = std::move(text);
  } catch (const xml::xml_parser_error& e) {
    error = FormatXmlReaderError(path, e.line(), e.message());
    MessageBoxA(nullptr, error.c_str(), nullptr, MB_ICONERROR);
    return false;
  }
  m_tree.swap(tree);
  return true;
}

void CHLVXmlReader::KeepForNextRead() {
  std::list<KeptTree>& kept = KeptTrees();
  const std::string path = FileSystemPath(m_path);
  const auto same = FindKeptTree(path);
  if (same != kept.end()) kept.erase(same);
  if (m_text && m_text->size() <= kMaxKeptTextBytes) {
    KeptTree& entry = kept.emplace_back();
    entry.path = path;
    entry.text = std::move(*m_text);
    entry.tree.swap(m_tree);
    size_t textBytes = 0;
    for (const KeptTree& each : kept) textBytes += each.text.size();
    while (kept.size() > kMaxKeptTrees || textBytes > kMaxKeptTextBytes) {
      textBytes -= kept.front().text.size();
      kept.pop_front();
    }
  }
  m_text.reset();
  boost::property_tree::ptree().swap(m_tree);
}
