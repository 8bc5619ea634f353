// The parts a test of the forms layer gives the application object, the
// module's own, installed before the tests run as the module installs them
// when it is loaded: the chip's document, the form manager and the forms.
#include "core/plugin_part_factories.h"
#include "forms/form_registration.h"
#include "forms/zovap_form_manager.h"
#include "lm4f/cpu_lm4f_document.h"

namespace {

CZOVApDocument* CreateDocument() { return new CCpuLM4FDocument; }
GUI::CZOVApFormList* CreateFormManager() { return new GUI::CZOVApFormManager; }

[[maybe_unused]] const bool kInstalled =
    (InstallPluginPartFactories({CreateDocument, CreateFormManager, RegisterPluginForms}), true);

}  // namespace
