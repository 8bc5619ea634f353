// MFC exceptions: thrown as pointers, reported with ReportError, freed with Delete.
#pragma once

#include <string>

#include "tavwin/cstring.h"
#include "tavwin/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  ~CException() override = default;

  // Frees an exception that was created with new (auto-delete).
  void Delete();
  virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const;
  // Shows the error message in a message box (AfxMessageBox); answers its reply.
  virtual int ReportError(UINT style = MB_OK, UINT messageId = 0) const;

 protected:
  BOOL m_bAutoDelete;
};

class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)
 public:
  explicit CSimpleException(const char* message = "", BOOL autoDelete = TRUE)
      : CException(autoDelete), m_message(message) {}
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext = nullptr) const override;

 protected:
  CString m_message;
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  CMemoryException() : CSimpleException("Out of memory.") {}
};

class CResourceException : public CSimpleException {
  DECLARE_DYNAMIC(CResourceException)
 public:
  CResourceException() : CSimpleException("A required resource was unavailable.") {}
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  CNotSupportedException() : CSimpleException("An unsupported operation was attempted.") {}
};

namespace tavwin {

// The text of the exception being handled, for a report; call it only in a
// catch block. A framework exception (thrown as a pointer) is deleted.
std::string TakeHandledExceptionText();

// Reports the exception being handled the way MFC's window procedure does,
// in a message box: a framework exception with its own ReportError, any
// other with its text; call it only in a catch block. Nothing escapes it.
// Answers what the message then answers: -1 for WM_CREATE, so the window is
// not made, 0 for every other message.
LRESULT ProcessHandlerException(UINT message) noexcept;

}  // namespace tavwin

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
