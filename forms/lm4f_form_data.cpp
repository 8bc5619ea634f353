/*
 * Reaches the LM4F configuration and settings through a dynamic_cast of the general document, so a
 * null document or one of another kind yields null at each step and callers need test only the
 * final pointer.
 */
#include "forms/lm4f_form_data.h"

#include "core/zovap_app.h"
#include "lm4f/cpu_lm4f_document.h"

namespace GUI {

CCpuLM4FDocument* AsLM4FDocument(CZOVApDocument* document) { return dynamic_cast<CCpuLM4FDocument*>(document); }

CCpuLM4FDocument* GetPluginLM4FDocument() {
  CZOVApApp* app = GetPluginApp();
  return app ? AsLM4FDocument(app->m_document) : nullptr;
}

CCpuLM4FConfigs* GetLM4FConfigs(CZOVApDocument* document) {
  CCpuLM4FDocument* lm4f = AsLM4FDocument(document);
  return lm4f ? lm4f->GetConfigs() : nullptr;
}

CCpuLM4FSettings* GetLM4FSettings(CZOVApDocument* document) {
  CCpuLM4FDocument* lm4f = AsLM4FDocument(document);
  return lm4f ? lm4f->GetSettings() : nullptr;
}

}  // namespace GUI
