// CGPIOView: the form of the chip's GPIO ports: a property sheet with one
// tab per existing port, each a CPageGPIOPort, in the place the template's
// frame gives it. The view edits nothing itself: it builds the sheet once
// and hands loading, storing and enabling on to the pages.
#pragma once

#include <memory>
#include <vector>

#include <tavwin/button.h>
#include <tavwin/static.h>

#include "forms/page_gpio_port.h"
#include "forms/zovap_form_view.h"
#include "forms/zovap_property_sheet.h"
#include "resources/dialog_templates.h"

class CCpuLM4FConfigs;

class CGPIOView : public GUI::CZOVApFormView {
  DECLARE_DYNCREATE(CGPIOView)
 public:
  CGPIOView();

  // Stores every page whose window exists.
  void StoreControls() override;
  // Reloads the pages whose windows exist, then enables them.
  void LoadControls() override;
  // Enables the sheet and every page.
  void UpdateControlStates() override;
  // Builds the pages the first time the chip counts ports, then loads them.
  void OnInitialUpdate() override;

  bool ArePagesBuilt() const { return m_pagesBuilt; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // The sheet with a page per port, the missing ports' pages removed; when
  // the sheet's window cannot be made nothing stays and the next initial
  // update tries again.
  void BuildPortPages();
  void DiscardPages();
  void PlaceSheet();
  void SetTabTexts(const CCpuLM4FConfigs* configs, int count);
  void RemoveMissingPorts(const CCpuLM4FConfigs* configs, int count);

  bool m_pagesBuilt = false;
  // Every page made, in port order, removed ones included; the sheet goes
  // first, with the pages' windows.
  std::vector<std::unique_ptr<CPageGPIOPort>> m_pages;
  GUI::CZOVApPropertySheet m_sheet;
  // The legend row of the template, never shown.
  CButton m_legendBoxes[kGpioLegendLetters];
  CStatic m_legendLetters[kGpioLegendLetters];
};
