// What the readers of the chip's three settings files share: the run of one
// Read under a handler that ends it silently, and the reading of the elements
// of a section. A missing section ends a read silently as well.
#pragma once

#include <memory>
#include <string>

#include <tavwin/exception.h>

#include "core/ptree_helpers.h"
#include "model/vemo_node.h"
#include "model/zova_vemo_element.h"

// Runs the read; a failure ends it where it stands and what was read so far
// stays. A window-framework exception is shown with the framework's own
// report first when reportFrameworkErrors is set.
template <typename Body>
void RunSettingsRead(bool reportFrameworkErrors, Body body) {
  try {
    body();
  } catch (CException* exception) {
    if (reportFrameworkErrors) exception->ReportError();
    exception->Delete();
  } catch (...) {
  }
}

// Reads every child element of the section for which create(elementName,
// child) makes an element, with the target as its parent, and gives it to the
// target (the first of a name wins; a refused one is deleted).
template <typename Create>
void ReadConfigurationElements(VEMO::CZOVAVemoElement& target, const PTree& section, Create create) {
  target.m_children.reserve(target.m_children.size() + static_cast<size_t>(VEMO::CountChildElements(section)));
  VEMO::ForEachChildElement(section, [&](const std::string& elementName, const PTree& child) {
    std::unique_ptr<VEMO::CZOVAVemoElement> element = create(elementName, child);
    if (!element) return;
    element->Read(child, &target);
    const CString& name = element->GetName();  // the element stays where it is while it moves
    target.AddChild(name, std::move(element));
  });
}
