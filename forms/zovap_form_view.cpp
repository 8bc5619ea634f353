/*
 * Gives derived forms empty control hooks to override, takes a view off its manager's list when
 * its window goes, and offers a shared initial update.
 */
#include "forms/zovap_form_view.h"

#include "forms/zovap_form_manager.h"

namespace GUI {

IMPLEMENT_DYNAMIC(CZOVApFormView, CFormView)

BEGIN_MESSAGE_MAP(CZOVApFormView, CFormView)
  ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

void CZOVApFormView::SetFormParam(const FormParam* param) { m_document = param->document; }

void CZOVApFormView::StoreControls() {}
void CZOVApFormView::LoadControls() {}
void CZOVApFormView::InitControls() {}
void CZOVApFormView::UpdateControlStates() {}

void CZOVApFormView::PostNcDestroy() {
  // A view whose window went before the manager knew it has nothing to leave.
  if (m_manager) m_manager->RemoveFormView(this);
  // The base call deletes the view, so it comes last and no member may be touched after it.
  CFormView::PostNcDestroy();
}

void CZOVApFormView::OnWindowPosChanging(WINDOWPOS* pos) { CFormView::OnWindowPosChanging(pos); }

void CZOVApFormView::OnControlStateChange() { UpdateControlStates(); }

void CZOVApFormView::InitialUpdateWithReadyFlag(bool& ready) {
  CFormView::OnInitialUpdate();
  // A repeated update clears the flag again while InitControls runs.
  ready = false;
  InitControls();
  ready = true;
  LoadControls();
}

}  // namespace GUI
