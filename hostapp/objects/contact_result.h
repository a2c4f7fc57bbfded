// The result a contact database opens to run a HostQuery: the rows of its
// SQL, or the contact or document it names.
#pragma once
#include <memory>
#include <string>

#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"

namespace hostapp {

class HostContactResult
    : public DispatchObject<HostContactResult, IHostContactResult, IQueryOptions> {
 public:
  explicit HostContactResult(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostContactResult>& Dispatch();

  HRESULT MoveNext() override;
  HRESULT GetEnd(VARIANT_BOOL* end) override;
  HRESULT SetMode(LONG mode) override;
  HRESULT ReadContact(IDispatch* contact, LONG flag, SHORT* result) override;
  HRESULT GetField(BSTR name, VARIANT* value) override;
  HRESULT Run(IHostQuery* query) override;
  HRESULT Close() override;
  HRESULT DeleteDocument(VARIANT documentGuid, SHORT* result) override;
  HRESULT GetDocument(LONG index, IDispatch** document) override;
  HRESULT GetOption(LONG* value) override;
  HRESULT SetOption(LONG value) override;

  LONG Mode() const { return mode_; }
  const std::string& LastError() const { return lastError_; }

 private:
  // The text of a column of the current row; empty when absent.
  std::string CurrentText(const char* column) const;

  HostContext* ctx_;
  std::unique_ptr<DbCursor> cursor_;
  LONG mode_ = 0;
  LONG option_ = 0;
  std::string lastError_;
};

}  // namespace hostapp
