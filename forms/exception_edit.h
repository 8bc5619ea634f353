// CExceptionEdit: the modal dialog that names the handler of one system
// exception. It shows the exception's number and type read-only; only the
// handler can change, and only OK takes it into the record.
#pragma once

#include <tavwin/edit.h>

#include "forms/zovap_dialog.h"
#include "model/zova_cpu_cortex_m.h"

class CExceptionEdit : public GUI::CZOVApDialog {
 public:
  explicit CExceptionEdit(CWnd* parent);

  // The handler, trimmed at both ends, into the record.
  void StoreControls() override;
  // Number, type and handler of the record into the edits.
  void LoadControls() override;
  BOOL OnInitDialog() override;

  // Filled by the caller before DoModal, read after OK.
  CPU::Ostrel::CZOVACpuCortexM::Exception m_record;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CEdit m_numberEdit;
  CEdit m_typeEdit;
  CEdit m_handlerEdit;
};
