// CHLVXmlReader: one XML file read into a Boost property tree (element names
// as keys, element text as data, attributes under "<xmlattr>"), with the
// plug-in's error text and message box for a failed read.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "core/paths.h"

class CHLVXmlReader {
 public:
  explicit CHLVXmlReader(const std::string& path) : m_path(path) {}
  virtual ~CHLVXmlReader() = default;

  // Reads the file; on failure the error text is set and shown, the tree is
  // left as it was and the answer is false. A document without an element is
  // a failed read.
  bool Read(std::string& error);

  // Hands the tree over to the next Read of the same file while the file
  // stays unchanged, so a file read twice in a row is parsed once (a
  // project's chip selection, then its CPU section). The tree is empty after.
  void KeepForNextRead();

  boost::property_tree::ptree m_tree;

 private:
  std::string m_path;
  FileIdentity m_identity;
  bool m_identified = false;
};

// What Boost's XML reader makes of a text (flags no_comments and
// trim_whitespace), the text parsed in place; a parse error throws the
// reader's xml_parser_error with the file name and the line.
void ReadXmlText(std::string& text, boost::property_tree::ptree& tree, const std::string& filename);

// "XMLException Error at file \"<file>\", line <n>\n  Message: <message>"
std::string FormatXmlReaderError(const std::string& file, unsigned long line, const std::string& message);
