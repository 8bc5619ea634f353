/*
 * Connects dialog ids with the functions that build their templates and registers the results for
 * a module, which must happen before a dialog is created by id.
 */
#include "resources/dialog_templates.h"

#include "resources/resource_ids.h"

namespace {

struct DialogResource {
  unsigned id;
  tavwin::DialogTemplate (*make)();
};

constexpr DialogResource kDialogs[] = {
    {IDD_CORE_VIEW, CoreViewTemplate},        {IDD_EXCEPTION_EDIT, ExceptionEditTemplate},
    {IDD_CLOCK_VIEW, ClockViewTemplate},      {IDD_CLOCK_VIEW_2, ClockView2Template},
    {IDD_GPIO_VIEW, GpioViewTemplate},        {IDD_PAGE_GPIO_PORT, PageGpioPortTemplate},
    {IDD_PIN_MODE_EDIT, PinModeEditTemplate}, {IDD_MFSIF_VIEW, MfsifViewTemplate},
    {IDD_ETHER_VIEW, EtherViewTemplate},
};

}  // namespace

// Each template is built here, once per call, and not when its dialog opens.
void RegisterPluginDialogs(HINSTANCE module) {
  for (const DialogResource& dialog : kDialogs) tavwin::RegisterDialog(module, dialog.id, dialog.make());
}
