// GUI::CZOVApFormView: the base of the form views that the form manager
// shows inside the host's frame window. A view leaves its manager when its
// window is destroyed, whoever destroys it, and then deletes itself.
#pragma once

#include <cstdint>

#include <tavwin/form_view.h>

class CZOVApDocument;

namespace GUI {

class CZOVApFormManager;

// What the form registration hands to each new form view: passed by address
// and read only in SetFormParam; the view keeps what it needs.
struct FormParam {
  CZOVApDocument* document = nullptr;
  // The channel of the form: the UART or Ethernet number; 0 for the core,
  // clock and GPIO forms.
  int32_t index = 0;
};

class CZOVApFormView : public CFormView {
  DECLARE_DYNAMIC(CZOVApFormView)
  DECLARE_MESSAGE_MAP()
 public:
  // Keeps the record's document; given before the first initial update.
  virtual void SetFormParam(const FormParam* param);
  // Controls to configuration; what the host's store command runs.
  virtual void StoreControls();
  // Configuration to controls.
  virtual void LoadControls();
  // Definition to controls; always before LoadControls.
  virtual void InitControls();
  // Enables, disables, shows or hides the controls that depend on others.
  virtual void UpdateControlStates();

  // Set by the manager as soon as the view's window exists.
  void SetFormManager(CZOVApFormManager* manager) { m_manager = manager; }
  CZOVApFormManager* GetFormManager() const { return m_manager; }
  CZOVApDocument* GetPluginDocument() const { return m_document; }

 protected:
  explicit CZOVApFormView(UINT templateId) : CFormView(templateId) {}

  void PostNcDestroy() override;
  // Passed to the default window procedure unchanged.
  afx_msg void OnWindowPosChanging(WINDOWPOS* pos);
  // The state-change handler of the UART and Ethernet forms.
  afx_msg void OnControlStateChange();

  // The initial update of the UART, Ethernet and clock forms: the form
  // view's own, then InitControls with the ready flag cleared and
  // LoadControls with it set.
  void InitialUpdateWithReadyFlag(bool& ready);

  CZOVApDocument* m_document = nullptr;
  CZOVApFormManager* m_manager = nullptr;
};

}  // namespace GUI
