/*
 * Reads a plug-in description from XML into the fields of the file object. Load expands the path,
 * parses the document and hands the root's child elements one by one to the virtual ReadText. The
 * CPU variant takes its chip file there and passes other names on to the base. Failures come back
 * as false with a text.
 */
#include "core/zovap_plugin_file.h"

#include <new>

#include <tinyxml.h>

#include "core/paths.h"
#include "core/tiny_xml_file.h"

std::string FormatTinyXmlError(const std::string& file, int row, int column, const std::string& description) {
  return "XMLException Error at file \"" + file + "\", line " + std::to_string(row) + ", column " +
         std::to_string(column) + "\n   Message: " + description;
}

namespace {

// GetText: the element's first child when that is a text, else empty.
CString ElementText(const TiXmlElement& element) {
  const char* text = element.GetText();
  return CString(ExpandPathMacros(text ? text : ""));
}

CString DocumentError(const TiXmlDocument& document, const std::string& path) {
  return CString(FormatTinyXmlError(path, document.ErrorRow(), document.ErrorCol(), document.ErrorDesc()));
}

}  // namespace

bool CZOVApPluginFile::Load(const char* path, CString& error) {
  m_path = ExpandPathMacros(path ? path : "");
  TiXmlDocument document;
  try {
    std::string loadError;
    if (!LoadTinyXmlFile(document, m_path.str(), &loadError)) {
      error = loadError;
      return false;
    }
    const TiXmlElement* root = document.FirstChildElement();
    if (!root) {
      // A file of comments alone parses without error, so the missing root is caught here; row and
      // column 0 mean that there is no position to name.
      error = FormatTinyXmlError(m_path.str(), 0, 0, "The document holds no element.");
      return false;
    }
    // A missing class attribute is no error and leaves m_class as it was.
    if (const char* cls = root->Attribute("class")) m_class = cls;
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
      ReadText(*child);
    }
  } catch (const std::bad_alloc&) {
    error = DocumentError(document, m_path.str());
    return false;
  }
  return true;
}

// Unknown names are skipped, and when a name repeats, the later element replaces the earlier
// value.
void CZOVApPluginFile::ReadText(const TiXmlElement& element) {
  const std::string& name = element.ValueStr();
  if (name == "DllFile") {
    m_dllFile = ElementText(element);
  } else if (name == "VemoFile") {
    m_vemoFile = ElementText(element);
  } else if (name == "CompilerDir") {
    m_compilerDir = ElementText(element);
  } else if (name == "KernelPlugin") {
    m_kernelPlugin = ElementText(element);
  } else if (name == "StyleSheet") {
    m_styleSheet = ElementText(element);
  }
}

void CZOVApPluginFileCpu::ReadText(const TiXmlElement& element) {
  if (element.ValueStr() == "ChipFile") {
    m_chipFile = ElementText(element);
  } else {
    CZOVApPluginFile::ReadText(element);
  }
}
