/*
 * Turns the port count of the settings and the port records of the configuration into tabs, then
 * relays between the form and the sheet. OnInitialUpdate builds before it loads, since loading
 * works on whatever pages the sheet holds by then. A page is made for each counted port, the tabs
 * are labelled while tab index and port number still agree, and only then do the ports without an
 * existing record leave the sheet.
 */
#include "forms/gpio_view.h"

#include <tavwin/data_exchange.h>
#include <tavwin/tab_ctrl.h>

#include "forms/lm4f_form_data.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kMinTabWidth = 24;
// The sheet's tab control lies this far inside the sheet's left edge.
constexpr int kSheetMargin = 7;

}  // namespace

IMPLEMENT_DYNCREATE(CGPIOView, GUI::CZOVApFormView)

CGPIOView::CGPIOView() : CZOVApFormView(IDD_GPIO_VIEW) {}

void CGPIOView::DoDataExchange(CDataExchange* dx) {
  CZOVApFormView::DoDataExchange(dx);
  for (int letter = 0; letter < kGpioLegendLetters; ++letter) {
    DDX_Control(dx, GpioLegendBoxId(letter), m_legendBoxes[letter]);
    DDX_Control(dx, GpioLegendLetterId(letter), m_legendLetters[letter]);
  }
}

void CGPIOView::OnInitialUpdate() {
  CZOVApFormView::OnInitialUpdate();
  if (!m_pagesBuilt) BuildPortPages();
  InitControls();
  LoadControls();
}

void CGPIOView::BuildPortPages() {
  const CCpuLM4FConfigs* configs = GUI::GetLM4FConfigs(GUI::GetPluginLM4FDocument());
  const CCpuLM4FSettings* settings = GUI::GetLM4FSettings(m_document);
  const int count = settings ? CountPeripheral(*settings, "port") : 0;
  if (count <= 0) return;
  m_pages.reserve(static_cast<size_t>(count));
  for (int port = 0; port < count; ++port) {
    m_pages.push_back(std::make_unique<CPageGPIOPort>(port));
    m_sheet.AddPage(m_pages.back().get());
  }
  if (!m_sheet.Create(this, WS_CHILD | WS_VISIBLE, 0)) {
    DiscardPages();
    return;
  }
  PlaceSheet();
  // Before the removal, so that every remaining tab keeps its own letter.
  SetTabTexts(configs, count);
  m_sheet.GetTabControl()->SetMinTabWidth(kMinTabWidth);
  RemoveMissingPorts(configs, count);
  m_pagesBuilt = true;
}

void CGPIOView::DiscardPages() {
  // Pages leave the sheet before clear() destroys them, since the sheet was given only bare
  // pointers to them.
  for (const std::unique_ptr<CPageGPIOPort>& page : m_pages) m_sheet.RemovePage(page.get());
  m_pages.clear();
}

// Over the template's frame, the tab control's edge on the frame's.
void CGPIOView::PlaceSheet() {
  CWnd* place = GetDlgItem(IDC_GPIO_SHEET_PLACE);
  if (!place) return;
  RECT rect{};
  place->GetWindowRect(&rect);
  ScreenToClient(&rect);
  // Shifts the whole sheet left without widening it: a frame from 10 to 210 puts the sheet at 3
  // with width 200.
  m_sheet.SetWindowPos(nullptr, rect.left - kSheetMargin, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

// A port without a record gets no text.
void CGPIOView::SetTabTexts(const CCpuLM4FConfigs* configs, int count) {
  CTabCtrl* tabs = m_sheet.GetTabControl();
  for (int port = 0; port < count; ++port) {
    const PortConfig* record = configs ? configs->GetPortConfig(port) : nullptr;
    CString text = record ? GetPortConfigName(*record, PortNameForm::kLetter) : CString();
    TCITEM item{};
    item.mask = TCIF_TEXT;
    // The cast only satisfies TCITEM's non-const pointer; setting an item reads the text, and the
    // string outlives the call.
    item.pszText = const_cast<LPSTR>(text.GetString());
    tabs->SetItem(port, &item);
  }
}

// From the last page to the first, so that the pages still to be checked
// keep their indices.
void CGPIOView::RemoveMissingPorts(const CCpuLM4FConfigs* configs, int count) {
  // With ports 2 and 5 missing, 5 goes first and 2 still sits at index 2; counting upwards,
  // removing 2 would move 5 to index 4.
  for (int port = count - 1; port >= 0; --port) {
    const PortConfig* record = configs ? configs->GetPortConfig(port) : nullptr;
    if (!record || !record->exists) m_sheet.RemovePage(port);
  }
}

void CGPIOView::StoreControls() { m_sheet.StoreAllPages(); }

void CGPIOView::LoadControls() {
  m_sheet.LoadAllPages();
  UpdateControlStates();
}

void CGPIOView::UpdateControlStates() {
  // The sheet has no window when no ports were counted or its creation failed.
  if (m_sheet.GetSafeHwnd()) m_sheet.EnableWindow(TRUE);
  m_sheet.EnableAllPages();
}
