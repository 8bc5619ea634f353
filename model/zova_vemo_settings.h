// CZOVAVemoSettings: the root of a definition tree, filled from one VEMO
// file by Load. Its name is the file version. The chip's settings classes
// derive from it and read the top-level element their own way.
#pragma once

#include <cstdint>
#include <string>

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoSettings : public CZOVAVemoElement {
 public:
  const CZOVAVemoSettings* AsSettings() const override { return this; }
  // Stores the parent only.
  void Read(const PTree& node, CZOVAVemoElement* parent) override;
  // Reads the file and replaces the tree with it. False when the file cannot
  // be read or holds no element: the tree is left as it was and the reader
  // has shown its message.
  virtual bool Load(const std::string& path);
  void Clear() override;

  // A number that changes whenever the tree may have changed (a load, a
  // clear) and that no other settings object has, so what is worked out from
  // the tree can be kept with it and checked.
  uint64_t GetRevision() const { return m_revision; }

 private:
  uint64_t m_revision = NextRevision();
  static uint64_t NextRevision();
};

}  // namespace VEMO
