#include "forms/form_registration.h"

#include <tavwin/exception.h>

#include "core/module_resource.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "forms/clock_view.h"
#include "forms/clock_view_2.h"
#include "forms/core_view.h"
#include "forms/ether_view.h"
#include "forms/gpio_view.h"
#include "forms/mfsif_view.h"
#include "forms/window_helpers.h"
#include "forms/zovap_form_manager.h"
#include "lm4f/chip_families.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "lm4f/ether_host_requests.h"
#include "resources/resource_ids.h"

namespace {

// FormKind values, as the host lists the forms.
enum FormKind : int32_t {
  kFormCore = 0,
  kFormClock = 1,
  kFormUart = 2,
  kFormGpio = 3,
  kFormEthernet = 5,
};

CString LoadFormTitle(UINT id) {
  CString title;
  title.LoadString(id);
  return title;
}

// A channel's form title: the string followed by the channel number (UART0).
CString ChannelTitle(UINT id, int32_t channel) { return LoadFormTitle(id) + GUI::IntToDecimalString(channel); }

class FormRegistration {
 public:
  // Counts the chip's UART, Ethernet and port channels, then asks the host
  // whether its TCP/IP stack is available.
  FormRegistration(CTavOstCpuLM4F& app, GUI::CZOVApFormManager& manager)
      : m_app(app), m_manager(manager), m_param{app.m_document, 0} {
    if (const CCpuLM4FSettings* settings = GetSettings()) {
      m_uartCount = CountPeripheral(*settings, "uart");
      m_etherCount = CountPeripheral(*settings, "ether");
      m_portCount = CountPeripheral(*settings, "port");
    }
    m_netStackAvailable = QueryNetStackAvailable();
  }

  void AddCoreForm() { Add(RUNTIME_CLASS(CCoreView), LoadFormTitle(IDS_FORM_CORE), kFormCore); }

  // The clock tree of the chip's family; a chip of neither family has none.
  void AddClockForm() {
    if (IsTm4c123Family()) {
      Add(RUNTIME_CLASS(CClockView), LoadFormTitle(IDS_FORM_CLOCK), kFormClock);
    } else if (IsTm4c129()) {
      Add(RUNTIME_CLASS(CClockView_2), LoadFormTitle(IDS_FORM_CLOCK), kFormClock);
    }
  }

  // Only for a chip with ports.
  void AddGpioForm() {
    if (m_portCount > 0) Add(RUNTIME_CLASS(CGPIOView), "GPIO", kFormGpio);
  }

  void AddUartForms() {
    for (int32_t channel = 0; channel < m_uartCount; ++channel) {
      Add(RUNTIME_CLASS(CMfsifView), ChannelTitle(IDS_FORM_UART, channel), kFormUart, channel);
    }
  }

  // Only while the host offers its TCP/IP stack.
  void AddEtherForms() {
    if (!m_netStackAvailable) return;
    for (int32_t channel = 0; channel < m_etherCount; ++channel) {
      Add(RUNTIME_CLASS(CEtherView), ChannelTitle(IDS_FORM_ETHERNET, channel), kFormEthernet, channel);
    }
  }

 private:
  void Add(const CRuntimeClass* viewClass, const CString& title, FormKind kind, int32_t channel = 0) {
    m_param.index = channel;
    m_manager.AddFormView(viewClass, &m_param, title, kind, kind);
  }

  const CCpuLM4FSettings* GetSettings() const {
    auto* document = dynamic_cast<CCpuLM4FDocument*>(m_app.m_document);
    return document ? document->GetSettings() : nullptr;
  }

  CTavOstCpuLM4F& m_app;
  GUI::CZOVApFormManager& m_manager;
  GUI::FormParam m_param;
  int32_t m_uartCount = 0;
  int32_t m_etherCount = 0;
  int32_t m_portCount = 0;
  bool m_netStackAvailable = false;
};

}  // namespace

bool RegisterPluginForms(CTavOstCpuLM4F& app) {
  app.AttachFormsToHostFrame();
  auto& manager = static_cast<GUI::CZOVApFormManager&>(app.GetFormManager());
  FormRegistration registration(app, manager);
  CZOVApStaticModuleResource resources;
  try {
    registration.AddCoreForm();
    registration.AddClockForm();
    registration.AddGpioForm();
    registration.AddUartForms();
    registration.AddEtherForms();
  } catch (CException* error) {
    // The forms made before it stay.
    error->ReportError();
    error->Delete();
    return false;
  }
  return true;
}
