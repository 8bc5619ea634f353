// The parts a test of core gives the application object in place of the
// upper layers', installed before the tests run as the module installs its
// own when it is loaded: a document and a form manager that hold nothing,
// and no forms.
#include "core/plugin_part_factories.h"
#include "tests/support/null_document.h"
#include "tests/support/null_form_list.h"

namespace {

CZOVApDocument* CreateDocument() { return new tavtest::NullDocument; }
GUI::CZOVApFormList* CreateFormManager() { return new tavtest::NullFormList; }
bool RegisterNoForms(CTavOstCpuLM4F&) { return true; }

[[maybe_unused]] const bool kInstalled =
    (InstallPluginPartFactories({CreateDocument, CreateFormManager, RegisterNoForms}), true);

}  // namespace
