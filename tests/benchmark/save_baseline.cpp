/*
 * Reproduces a project save with a property tree: a CPU section lifted once from a saved project
 * is appended to each target's host part, and the result replaces the target by rename.
 */
#include "tests/benchmark/save_baseline.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/xml_parser.hpp>

namespace tavbench {
namespace {

namespace xml = boost::property_tree::xml_parser;

// Without trimming, the indentation of the file read would return as text nodes and be written out
// again.
constexpr int kReadFlags = xml::no_comments | xml::trim_whitespace;

void WriteSynced(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) throw std::runtime_error("cannot create " + path);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  const bool synced = ::fsync(fd) == 0;
  // Closing comes first in the condition, so the descriptor is released even after a short write
  // or failed sync.
  if (::close(fd) != 0 || !written || !synced) throw std::runtime_error("cannot write " + path);
}

}  // namespace

boost::property_tree::ptree CpuSectionOf(const std::string& projectPath) {
  boost::property_tree::ptree document;
  xml::read_xml(projectPath, document, kReadFlags);
  return document.get_child("TavProject.CPU");
}

// Appends without looking for an existing CPU section, so a second call on the same file leaves
// two.
void SaveBaseline::Save(const std::string& path) const {
  boost::property_tree::ptree document;
  xml::read_xml(path, document, kReadFlags);
  document.get_child("TavProject").push_back({"CPU", m_cpuSection});
  std::ostringstream text;
  xml::write_xml(text, document, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
  const std::string temporary = path + ".save";
  WriteSynced(temporary, text.str());
  if (std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace " + path);
}

}  // namespace tavbench
