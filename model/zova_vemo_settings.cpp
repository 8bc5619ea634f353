/*
 * Loads a settings file in two stages: the document is parsed and checked first, and only then is
 * the old tree cleared and refilled through the virtual Read. Revisions come from one counter
 * shared by all settings objects.
 */
#include "model/zova_vemo_settings.h"

#include "core/hlv_xml_reader.h"
#include "model/vemo_node.h"

namespace VEMO {
namespace {

// The fileversion of Settings/Identity, empty when either is missing.
CString FileVersion(const PTree& document) {
  const PTree* settings = FirstChild(document, "Settings");
  const PTree* identity = settings ? FirstChild(*settings, "Identity") : nullptr;
  return identity ? TextAttribute(*identity, "fileversion") : CString();
}

}  // namespace

void CZOVAVemoSettings::Read(const PTree&, CZOVAVemoElement* parent) { m_parent = parent; }

uint64_t CZOVAVemoSettings::NextRevision() {
  static uint64_t last = 0;
  // The increment comes first, so the first number given out is 1 and 0 is not an early revision.
  return ++last;
}

void CZOVAVemoSettings::Clear() {
  CZOVAVemoElement::Clear();
  m_revision = NextRevision();
}

bool CZOVAVemoSettings::Load(const std::string& path) {
  CHLVXmlReader reader(path);
  std::string error;
  if (!reader.Read(error)) return false;
  const PTree* top = FirstChildElement(reader.m_tree);
  if (!top) return false;  // the reader refuses such a document already
  Clear();
  m_name = FileVersion(reader.m_tree);
  Read(*top, this);
  // Clear has drawn a number already; a second one marks the tree as Read has since filled it.
  m_revision = NextRevision();
  return true;
}

}  // namespace VEMO
