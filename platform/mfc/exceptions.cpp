/*
 * Supplies the exceptions' texts, the throwing helpers and the message box that shows a caught
 * error with its code.
 */
#include "platform/mfc/exceptions.h"

#include <cstdio>

#include "platform/win/modal.h"

CException::~CException() = default;
COleException::~COleException() = default;
CMemoryException::~CMemoryException() = default;

const char* COleException::what() const noexcept { return "OLE error"; }

const char* CMemoryException::what() const noexcept { return "out of memory"; }

void ThrowOleException(HRESULT code) { throw COleException(code); }

void ThrowMemoryException() { throw CMemoryException(); }

void ReportException(const CException& e, HWND owner) {
  char text[96];
  // Output is cut to 95 characters plus the terminator, however long the description is. An
  // out-of-memory error reads "out of memory (0x8007000E).".
  std::snprintf(text, sizeof text, "%s (0x%08X).", e.what(), static_cast<unsigned>(e.Code()));
  MessageBox(owner && IsWindow(owner) ? owner : nullptr, text, "", MB_OK | MB_ICONEXCLAMATION);
}

COleDispatchException::~COleDispatchException() = default;

const char* COleDispatchException::what() const noexcept {
  // The pointer refers to the exception's own string, so it is valid only while the exception
  // lives.
  return description_.empty() ? "a dispatch call failed" : description_.c_str();
}
