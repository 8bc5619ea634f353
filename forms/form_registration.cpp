// The forms of the current chip, created for the application object.
#include "core/plugin_parts.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "forms/zovap_form_manager.h"

GUI::CZOVApFormList* CreatePluginFormManager() { return new GUI::CZOVApFormManager; }

bool RegisterPluginForms(CTavOstCpuLM4F& app) {
  app.GetFormManager().SetFrame(app.m_hostFrame);
  return true;
}
