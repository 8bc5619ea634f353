// The parts of the plug-in that the upper layers supply to the application
// object, bound at link time: the document (lm4f), the form manager and the
// registration of the forms (forms).
#pragma once

class CTavOstCpuLM4F;
class CZOVApDocument;
namespace GUI {
class CZOVApFormList;
}

CZOVApDocument* CreatePluginDocument();
GUI::CZOVApFormList* CreatePluginFormManager();
// Creates the forms of the current chip; false when an MFC exception stopped it.
bool RegisterPluginForms(CTavOstCpuLM4F& app);
