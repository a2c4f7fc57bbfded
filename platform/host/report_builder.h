// The report-builder interface: the host hands a report object the contact
// database's name, the current user and level and the output folder, then
// asks it to build its report file. Declarations only: the report objects
// implement it.
#pragma once
#include "platform/com/unknown.h"
#include "platform/com/bstr.h"

struct IReportBuilder : IUnknown {
  static constexpr IID iid = MakeGuid("DA2C2F0E-84FF-11D0-B48C-0000C05E020D");
  using Base = IUnknown;
  virtual HRESULT SetDatabaseName(BSTR name) = 0;
  virtual HRESULT SetText1(BSTR text) = 0;
  virtual HRESULT SetText2(BSTR text) = 0;
  virtual HRESULT SetCurrentUser(BSTR userGuid) = 0;
  virtual HRESULT SetUserLevel(SHORT level) = 0;
  // `path` (in-out) is replaced by the built file's path; `ok` is -1 when
  // the report was built, 0 when it failed or the user cancelled.
  virtual HRESULT BuildReport(BSTR* path, SHORT* ok) = 0;
  virtual HRESULT SetOutputFolder(BSTR folder) = 0;

 protected:
  ~IReportBuilder() = default;
};
