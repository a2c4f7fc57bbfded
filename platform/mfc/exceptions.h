// The framework's exceptions: an OLE error with its HRESULT and an
// out-of-memory error. Operations that catch them end quietly; elsewhere the
// framework's dispatch turns them into a failing HRESULT.
#pragma once
#include <exception>
#include <string>

#include "platform/com/hresult.h"
#include "platform/win/window.h"

class PLATFORM_API CException : public std::exception {
 public:
  ~CException() override;
  // The HRESULT the error stands for.
  virtual HRESULT Code() const = 0;
};

class PLATFORM_API COleException : public CException {
 public:
  explicit COleException(HRESULT code) : code_(code) {}
  ~COleException() override;
  HRESULT Code() const override { return code_; }
  const char* what() const noexcept override;

 private:
  HRESULT code_;
};

// A dispatch call that failed: its HRESULT and the callee's description
// (empty when it gave none).
class PLATFORM_API COleDispatchException : public CException {
 public:
  COleDispatchException(HRESULT code, std::string description)
      : code_(code), description_(std::move(description)) {}
  ~COleDispatchException() override;
  HRESULT Code() const override { return code_; }
  const std::string& Description() const { return description_; }
  const char* what() const noexcept override;

 private:
  HRESULT code_;
  std::string description_;
};

class PLATFORM_API CMemoryException : public CException {
 public:
  ~CMemoryException() override;
  HRESULT Code() const override { return E_OUTOFMEMORY; }
  const char* what() const noexcept override;
};

[[noreturn]] PLATFORM_API void ThrowOleException(HRESULT code);
// Tells the user of an error the framework caught: an exclamation message
// box owned by `owner`, naming the error's HRESULT.
PLATFORM_API void ReportException(const CException& e, HWND owner);
[[noreturn]] PLATFORM_API void ThrowMemoryException();
