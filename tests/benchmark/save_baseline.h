// The baseline of saving: the same save done with the bare libraries. The
// host's part of the target is read into a property tree, the CPU section
// (taken once from a file the module saved) is appended to it, and the
// document is written to a temporary file beside the target, synced and
// renamed over it.
#pragma once

#include <string>

#include <boost/property_tree/ptree.hpp>

namespace tavbench {

// The CPU section of a project file.
boost::property_tree::ptree CpuSectionOf(const std::string& projectPath);

class SaveBaseline {
 public:
  explicit SaveBaseline(boost::property_tree::ptree cpuSection) : m_cpuSection(std::move(cpuSection)) {}
  void Save(const std::string& path) const;

 private:
  boost::property_tree::ptree m_cpuSection;
};

}  // namespace tavbench
