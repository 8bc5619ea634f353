// The parts a test of the configuration layer gives the application object,
// installed before the tests run as the module installs its own when it is
// loaded: the chip's document, and a form manager that holds no form.
#include "core/plugin_part_factories.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/support/null_form_list.h"

namespace {

CZOVApDocument* CreateDocument() { return new CCpuLM4FDocument; }
GUI::CZOVApFormList* CreateFormManager() { return new tavtest::NullFormList; }
bool RegisterNoForms(CTavOstCpuLM4F&) { return true; }

[[maybe_unused]] const bool kInstalled =
    (InstallPluginPartFactories({CreateDocument, CreateFormManager, RegisterNoForms}), true);

}  // namespace
