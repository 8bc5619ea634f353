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

bool CZOVAVemoSettings::Load(const std::string& path) {
  CHLVXmlReader reader(path);
  std::string error;
  if (!reader.Read(error)) return false;
  const PTree* top = FirstChildElement(reader.m_tree);
  if (!top) return false;  // the reader refuses such a document already
  Clear();
  m_name = FileVersion(reader.m_tree);
  Read(*top, this);
  return true;
}

}  // namespace VEMO
