// GUI::CZOVApFormManager: the plug-in's list of form views inside the host's
// frame window. The shown view carries the pane id 0xE900; a hidden one
// 0xE901 plus its index as it was when the view was added or last hidden
// (ids are not renumbered when an entry goes). The manager does not own the
// views: each deletes itself with its window and leaves the list then.
#pragma once

#include <vector>

#include <tavwin/cstring.h>
#include <tavwin/object.h>

#include "core/zovap_form_list.h"
#include "forms/zovap_form_view.h"

namespace GUI {

struct FormEntry {
  CZOVApFormView* view = nullptr;  // never null in a stored entry
  CString title;
  int32_t kind = 0;  // a FormKind
  int32_t kindAgain = 0;
  int32_t extra = -1;
};

class CZOVApFormManager : public CZOVApFormList {
 public:
  static constexpr int32_t kNoActiveForm = -1;

  CZOVApFormManager() = default;
  // Releases the entries; views still listed forget their manager. It
  // touches no window.
  ~CZOVApFormManager() override;
  CZOVApFormManager(const CZOVApFormManager&) = delete;
  CZOVApFormManager& operator=(const CZOVApFormManager&) = delete;

  // Creates a view of the class as a hidden child of the frame, gives it its
  // parameter and its first initial update, and lists it. Null, with nothing
  // listed, when the view or its window cannot be made (a view object whose
  // window could not be made is deleted). An exception on the way leaves
  // nothing behind: the view goes, with its window when it has one.
  CZOVApFormView* AddFormView(const CRuntimeClass* viewClass, const FormParam* param, const CString& title,
                              int32_t kind, int32_t kindAgain);
  // Hides the frame's active view, shows the entry's view with the pane id,
  // runs its initial update again and makes it the frame's active view laid
  // out to the client area. Nothing for an index beyond the list.
  void ShowFormView(uint32_t index) override;
  // Erases the view's entry; the active index stays on the same form, and
  // removing the active form leaves none active.
  void RemoveFormView(CZOVApFormView* view);
  // Destroys every view's window; answers 0.
  int DestroyAllFormViews() override;
  // The active view gets its hidden id back, is hidden and stops being the
  // frame's active view; no form is active afterwards.
  void HideActiveForm() override;
  // Null when the index is not below the number of entries.
  CZOVApFormView* GetFormView(uint32_t index) const override;

  void SetFrame(CFrameWnd* frame) override { m_frame = frame; }
  int32_t GetFormCount() const override { return static_cast<int32_t>(m_entries.size()); }
  bool GetFormEntry(int32_t index, FormEntryView* entry) const override;
  bool StoreActiveForm() override;

  const std::vector<FormEntry>& GetEntries() const { return m_entries; }
  // The index of the entry last shown, or kNoActiveForm.
  int32_t GetActiveIndex() const { return m_activeIndex; }

 private:
  CZOVApFormView* PlaceFormView(CZOVApFormView* view, const CRuntimeClass* viewClass, const FormParam* param,
                                const CString& title, int32_t kind, int32_t kindAgain);
  void EraseEntry(size_t position);
  int HiddenIdOf(const CWnd& view) const;

  std::vector<FormEntry> m_entries;
  int32_t m_activeIndex = 0;
  CFrameWnd* m_frame = nullptr;
};

}  // namespace GUI
