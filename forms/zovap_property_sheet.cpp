/*
 * Walks the sheet's pages by index, applies one operation to those of the plug-in's class, and
 * sets the styles for keyboard navigation.
 */
#include "forms/zovap_property_sheet.h"

#include "forms/zovap_property_page.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZOVApPropertySheet, CMFCPropertySheet)

template <typename Action>
void CZOVApPropertySheet::ForEachPluginPage(Action action) {
  for (int index = 0; index < GetPageCount(); ++index) {
    // The cast gives null for a page of another class.
    if (auto* page = DYNAMIC_DOWNCAST(CZOVApPropertyPage, GetPage(index))) action(*page);
  }
}

void CZOVApPropertySheet::StoreAllPages() {
  ForEachPluginPage([](CZOVApPropertyPage& page) { page.StoreControls(); });
}

void CZOVApPropertySheet::LoadAllPages() {
  ForEachPluginPage([](CZOVApPropertyPage& page) { page.LoadControls(); });
}

void CZOVApPropertySheet::EnableAllPages() {
  ForEachPluginPage([](CZOVApPropertyPage& page) { page.SetEnable(TRUE); });
}

void CZOVApPropertySheet::PreSubclassWindow() {
  // With this style the dialog manager searches the sheet's children for tab stops.
  ModifyStyleEx(0, WS_EX_CONTROLPARENT);
  ModifyStyle(0, WS_TABSTOP);
  CMFCPropertySheet::PreSubclassWindow();
}

}  // namespace GUI
