// The chip file: the chips the plug-in serves, each with its definition
// file, description and targets.
#pragma once

#include <list>
#include <string>
#include <vector>

#include <tavwin/cstring.h>

struct ChipFileInfo;

struct ChipTargetInfo {
  CString name;
  CString initProject;  // relative to the plug-in's directory
};

struct ChipInfo {
  const ChipFileInfo* owner = nullptr;
  CString name;
  CString vemoFile;  // relative to the chip file's directory
  CString description;
  std::vector<ChipTargetInfo> targets;
};

struct ChipFileInfo {
  ChipFileInfo() = default;
  ChipFileInfo(const ChipFileInfo&) = delete;
  ChipFileInfo& operator=(const ChipFileInfo&) = delete;

  std::list<ChipInfo> chips;  // a list, so the chips' owner pointers stay put
  CString vendor;
  CString family;
  CString core;
};

// Reads the chip file into the model; a failed read (also a document
// without an element) leaves the model as it was.
bool LoadChipFile(CString& error, const char* path, ChipFileInfo& model);
const ChipInfo* FindChipByName(const ChipFileInfo& model, const char* name);
const ChipTargetInfo* FindChipTarget(const ChipInfo& chip, const char* name);
