/*
 * Keeps a list of form views in one frame window and shows one of them at a time. AddFormView
 * creates a view hidden, ShowFormView exchanges it with the active one, and the removal functions
 * keep m_activeIndex pointing at the same form as entries go. The control ids carry the state: the
 * shown view holds the first pane id, which the frame's layout uses for its main pane, and hidden
 * ones are moved to later ids.
 */
#include "forms/zovap_form_manager.h"

#include <algorithm>

#include <tavwin/create_context.h>
#include <tavwin/frame_wnd.h>

namespace GUI {
namespace {

constexpr DWORD kViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;  // 0x50800000

int PaneId(size_t offset) { return static_cast<int>(AFX_IDW_PANE_FIRST + offset); }

}  // namespace

// Views can outlive the manager, so each loses its pointer to it here.
CZOVApFormManager::~CZOVApFormManager() {
  for (const FormEntry& entry : m_entries) entry.view->SetFormManager(nullptr);
}

CZOVApFormView* CZOVApFormManager::AddFormView(const CRuntimeClass* viewClass, const FormParam* param,
                                               const CString& title, int32_t kind, int32_t kindAgain) {
  CObject* object = viewClass ? viewClass->CreateObject() : nullptr;
  // A class that is not a form view gives null here, and the object just created is deleted again.
  auto* view = DYNAMIC_DOWNCAST(CZOVApFormView, object);
  if (!view) {
    delete object;
    return nullptr;
  }
  try {
    return PlaceFormView(view, viewClass, param, title, kind, kindAgain);
  } catch (...) {
    // Nothing half made stays: a view whose window exists goes with it.
    if (::IsWindow(view->GetSafeHwnd())) {
      // A view with a window deletes itself when that window is destroyed, so deleting it as well
      // would free it twice.
      view->DestroyWindow();
    } else {
      delete view;
    }
    throw;
  }
}

CZOVApFormView* CZOVApFormManager::PlaceFormView(CZOVApFormView* view, const CRuntimeClass* viewClass,
                                                 const FormParam* param, const CString& title, int32_t kind,
                                                 int32_t kindAgain) {
  CCreateContext context;
  context.m_pNewViewClass = viewClass;
  context.m_pCurrentFrame = m_frame;
  if (!view->Create(nullptr, nullptr, kViewStyle, RECT{0, 0, 0, 0}, m_frame, AFX_IDW_PANE_FIRST, &context)) {
    delete view;
    return nullptr;
  }
  // The view draws the edge the frame would otherwise draw around it.
  if (view->GetExStyle() & WS_EX_CLIENTEDGE) m_frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  // The manager and the parameter are set before OnInitialUpdate, so that the view can already use
  // them there.
  view->SetFormManager(this);
  view->SetFormParam(param);
  view->OnInitialUpdate();
  view->ShowWindow(SW_HIDE);
  m_entries.push_back(FormEntry{view, title, kind, kindAgain, -1});
  // The entry is already in the list, so the first view gets pane id 1 and the second 2; offset 0
  // stays free for the shown view.
  view->SetDlgCtrlID(PaneId(m_entries.size()));
  return view;
}

// The outgoing view gives up the first pane id before the new one takes it, so two views do not
// claim it at once. An index outside the list changes nothing.
void CZOVApFormManager::ShowFormView(uint32_t index) {
  if (index >= m_entries.size()) return;
  CZOVApFormView* view = m_entries[index].view;
  if (CView* current = m_frame->GetActiveView()) {
    if (const int id = HiddenIdOf(*current)) current->SetDlgCtrlID(id);
    current->ShowWindow(SW_HIDE);
  }
  view->SetDlgCtrlID(PaneId(0));
  view->ShowWindow(SW_SHOW);
  view->OnInitialUpdate();
  m_frame->SetActiveView(view);
  // The layout runs after the ids and visibility have changed, so it sizes the new view. Views are
  // created with an empty rectangle and get their size from it.
  m_frame->RecalcLayout(TRUE);
  // Set last, because HiddenIdOf above still needs the index of the outgoing form.
  m_activeIndex = static_cast<int32_t>(index);
}

// The id of the frame's active view once hidden: after the active index;
// without one (the active form was removed), after the view's own entry,
// and 0 (its id stays) for a view that is not listed.
int CZOVApFormManager::HiddenIdOf(const CWnd& view) const {
  if (m_activeIndex != kNoActiveForm) return PaneId(1 + static_cast<size_t>(m_activeIndex));
  const auto listed =
      std::find_if(m_entries.begin(), m_entries.end(), [&](const FormEntry& entry) { return entry.view == &view; });
  return listed == m_entries.end() ? 0 : PaneId(1 + static_cast<size_t>(listed - m_entries.begin()));
}

void CZOVApFormManager::HideActiveForm() {
  if (CZOVApFormView* view =
          m_activeIndex == kNoActiveForm ? nullptr : GetFormView(static_cast<uint32_t>(m_activeIndex))) {
    // The id is worked out while m_activeIndex still names this form; resetting the index comes
    // after.
    view->SetDlgCtrlID(HiddenIdOf(*view));
    view->ShowWindow(SW_HIDE);
    if (m_frame && m_frame->GetActiveView() == view) m_frame->SetActiveView(nullptr, FALSE);
  }
  m_activeIndex = kNoActiveForm;
}

// A view that is not listed is ignored, so a second removal does no harm.
void CZOVApFormManager::RemoveFormView(CZOVApFormView* view) {
  const auto listed =
      std::find_if(m_entries.begin(), m_entries.end(), [&](const FormEntry& entry) { return entry.view == view; });
  if (listed != m_entries.end()) EraseEntry(static_cast<size_t>(listed - m_entries.begin()));
}

// Keeps m_activeIndex on the same form. With form 3 active, erasing entry 1 makes it 2, erasing
// entry 3 leaves none active, and erasing entry 4 changes nothing.
void CZOVApFormManager::EraseEntry(size_t position) {
  m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
  const auto erased = static_cast<int32_t>(position);
  if (m_activeIndex == erased) {
    m_activeIndex = kNoActiveForm;
  } else if (m_activeIndex > erased) {
    --m_activeIndex;
  }
}

// Takes the front entry each time instead of iterating, because destroying a view changes the
// list.
int CZOVApFormManager::DestroyAllFormViews() {
  while (!m_entries.empty()) {
    const size_t before = m_entries.size();
    CZOVApFormView* view = m_entries.front().view;
    view->DestroyWindow();
    // Each destroyed view removes its own entry; one whose window survived
    // would keep the loop running, so its entry goes here.
    if (m_entries.size() == before) {
      view->SetFormManager(nullptr);
      EraseEntry(0);
    }
  }
  return 0;
}

CZOVApFormView* CZOVApFormManager::GetFormView(uint32_t index) const {
  return index < m_entries.size() ? m_entries[index].view : nullptr;
}

bool CZOVApFormManager::GetFormEntry(int32_t index, FormEntryView* entry) const {
  // The index is signed here, so negative values are refused before the conversion to size_t.
  if (index < 0 || static_cast<size_t>(index) >= m_entries.size() || !entry) return false;
  const FormEntry& listed = m_entries[static_cast<size_t>(index)];
  *entry = FormEntryView{listed.view, listed.title, listed.kind, listed.kindAgain, listed.extra};
  return true;
}

// True means that StoreControls has run. Without an active form, or when its window is gone or
// disabled, nothing is stored and the answer is false.
bool CZOVApFormManager::StoreActiveForm() {
  CWnd* view = m_activeIndex == kNoActiveForm ? nullptr : GetFormView(static_cast<uint32_t>(m_activeIndex));
  if (!view || !::IsWindow(view->GetSafeHwnd()) || !::IsWindowEnabled(view->GetSafeHwnd())) return false;
  auto* form = DYNAMIC_DOWNCAST(CZOVApFormView, view);
  if (!form) return false;
  form->StoreControls();
  return true;
}

}  // namespace GUI
