/*
 * Turns exceptions into message text and message boxes. CException objects are thrown as heap
 * pointers, so whoever catches one must finish with Delete; other C++ exceptions are caught by
 * reference. The two tavwin functions rethrow the current exception to learn its type and
 * therefore work only inside a catch block.
 */
#include "tavwin/exception.h"

#include <cstring>
#include <exception>

#include "tavwin/message_box.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

// The base class has no text: it clears the outputs and returns FALSE, which sends ReportError on
// to messageId and then to its fixed sentence.
BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  if (helpContext) *helpContext = 0;
  if (error && maxError > 0) *error = '\0';
  return FALSE;
}

int CException::ReportError(UINT style, UINT messageId) const {
  char message[512];
  if (GetErrorMessage(message, sizeof message)) return AfxMessageBox(message, style);
  if (messageId != 0) return AfxMessageBox(messageId, style);
  return AfxMessageBox("No error message is available.", style);
}

BOOL CSimpleException::GetErrorMessage(LPTSTR error, UINT maxError, PUINT helpContext) const {
  if (helpContext) *helpContext = 0;
  if (!error || maxError == 0) return FALSE;
  // Leaves room for the terminator: with maxError 4, "Error" becomes "Err".
  const size_t count = std::min(static_cast<size_t>(m_message.GetLength()), static_cast<size_t>(maxError - 1));
  std::memcpy(error, m_message.GetString(), count);
  error[count] = '\0';
  return TRUE;
}

namespace tavwin {

std::string TakeHandledExceptionText() {
  try {
    throw;
  } catch (CException* exception) {
    char text[512];
    if (!exception->GetErrorMessage(text, sizeof text)) std::strcpy(text, "No error message is available.");
    // The text is already in the local buffer, so the exception can go before the return.
    exception->Delete();
    return text;
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "An unknown exception was raised.";
  }
}

LRESULT ProcessHandlerException(UINT message) noexcept {
  try {
    // The outer try catches whatever showing the message raises; escaping from this noexcept
    // function would terminate the program.
    try {
      throw;
    } catch (CException* exception) {
      exception->ReportError(MB_ICONEXCLAMATION);
      exception->Delete();
    } catch (...) {
      AfxMessageBox(TakeHandledExceptionText().c_str(), MB_ICONEXCLAMATION);
    }
  } catch (...) {
  }
  // For WM_CREATE, -1 makes the window creation fail; for other messages 0 is the neutral answer.
  return message == WM_CREATE ? -1 : 0;
}

}  // namespace tavwin

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
