/*
 * Turns a chip XML document, parsed by TinyXML, into a ChipFileInfo and looks entries up in it.
 * LoadChipFile reads the document, ReadChip builds one entry for each element visited under the
 * root, and the finished list then replaces the model's old one. The lookups answer pointers into
 * the model, which hold until the next successful load replaces that list.
 */
#include "core/chip_file.h"

#include <new>

#include <tinyxml.h>

#include "core/paths.h"
#include "core/tiny_xml_file.h"
#include "core/zovap_plugin_file.h"

namespace {

// An absent attribute reads as empty text, so it cannot be told from an empty one.
CString AttributeText(const TiXmlElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return CString(value ? value : "");
}

// An absent attribute leaves the field alone, so a model loaded a second time keeps its earlier
// value.
void KeepAttribute(const TiXmlElement& element, const char* name, CString& field) {
  if (const char* value = element.Attribute(name)) field = value;
}

// The first child element of that name and every element after it.
template <typename Visit>
void ForEachFrom(const TiXmlElement& parent, const char* firstName, Visit visit) {
  // Only the start is matched by name: with the children a, chip, b the visits go to chip and b.
  for (const TiXmlElement* element = parent.FirstChildElement(firstName); element;
       element = element->NextSiblingElement()) {
    visit(*element);
  }
}

ChipInfo ReadChip(const TiXmlElement& element, const ChipFileInfo& owner) {
  ChipInfo chip;
  chip.owner = &owner;
  chip.name = AttributeText(element, "name");
  chip.vemoFile = AttributeText(element, "vemo_file");
  if (const TiXmlElement* description = element.FirstChildElement("description")) {
    // TinyXML answers null when the element's first child is not text, as in an empty element.
    const char* text = description->GetText();
    chip.description = text ? text : "";
  }
  if (const TiXmlElement* targets = element.FirstChildElement("targets")) {
    ForEachFrom(*targets, "target", [&chip](const TiXmlElement& target) {
      chip.targets.push_back({AttributeText(target, "name"), AttributeText(target, "init-project")});
    });
  }
  return chip;
}

}  // namespace

bool LoadChipFile(CString& error, const char* path, ChipFileInfo& model) {
  const std::string file = path ? path : "";
  TiXmlDocument document;
  try {
    std::string loadError;
    if (!LoadTinyXmlFile(document, file, &loadError)) {
      error = loadError;
      return false;
    }
    const TiXmlElement* root = document.FirstChildElement();
    if (!root) {
      error = FormatTinyXmlError(file, 0, 0, "The document holds no element.");
      return false;
    }
    // Built aside and swapped in, so a failure leaves the model untouched.
    std::list<ChipInfo> chips;
    ForEachFrom(*root, "chip", [&](const TiXmlElement& element) { chips.push_back(ReadChip(element, model)); });
    KeepAttribute(*root, "vendor", model.vendor);
    KeepAttribute(*root, "family", model.family);
    KeepAttribute(*root, "core", model.core);
    model.chips.swap(chips);
  } catch (const std::bad_alloc&) {
    error = FormatTinyXmlError(file, document.ErrorRow(), document.ErrorCol(), document.ErrorDesc());
    return false;
  }
  return true;
}

const ChipInfo* FindChipByName(const ChipFileInfo& model, const char* name) {
  for (const ChipInfo& chip : model.chips) {
    // The first match in document order wins when names repeat.
    if (chip.name == name) return &chip;
  }
  return nullptr;
}

const ChipTargetInfo* FindChipTarget(const ChipInfo& chip, const char* name) {
  for (const ChipTargetInfo& target : chip.targets) {
    if (target.name == name) return &target;
  }
  return nullptr;
}
