// CHLVXmlReader: one XML file read into a Boost property tree (element names
// as keys, element text as data, attributes under "<xmlattr>"), with the
// plug-in's error text and message box for a failed read.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

class CHLVXmlReader {
 public:
  explicit CHLVXmlReader(const std::string& path) : m_path(path) {}
  virtual ~CHLVXmlReader() = default;

  // Reads the file; on failure the error text is set and shown, the tree is
  // left as it was and the answer is false. A document without an element is
  // a failed read.
  bool Read(std::string& error);

  boost::property_tree::ptree m_tree;

 private:
  std::string m_path;
};

// "XMLException Error at file \"<file>\", line <n>\n  Message: <message>"
std::string FormatXmlReaderError(const std::string& file, unsigned long line, const std::string& message);
