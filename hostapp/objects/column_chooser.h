// The host's column items and its column chooser: a collection of items
// that, asked to choose, offers its own items beside the columns chosen so
// far and leaves the user's choice in the collection of chosen columns.
#pragma once
#include <string>
#include <vector>

#include "hostapp/host_context.h"

namespace hostapp {

class HostColumnItem : public DispatchObject<HostColumnItem, IHostColumnItem> {
 public:
  static const DispatchTable<HostColumnItem>& Dispatch();

  HRESULT GetName(BSTR* name) override;
  HRESULT SetName(BSTR name) override;
  HRESULT GetField(BSTR* field) override;
  HRESULT SetField(BSTR field) override;
  HRESULT GetSecondFlag(SHORT* flag) override;
  HRESULT SetSecondFlag(SHORT flag) override;
  HRESULT GetCaption(BSTR* caption) override;
  HRESULT SetCaption(BSTR caption) override;
  HRESULT GetRightAligned(SHORT* right) override;
  HRESULT SetRightAligned(SHORT right) override;
  HRESULT GetWidth(SHORT* width) override;
  HRESULT SetWidth(SHORT width) override;

 private:
  std::string name_, field_, caption_;
  SHORT secondFlag_ = 0, rightAligned_ = 0, width_ = 0;
};

class HostColumnChooser : public DispatchObject<HostColumnChooser, IHostColumnChooser> {
 public:
  explicit HostColumnChooser(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostColumnChooser>& Dispatch();

  HRESULT Item(VARIANT index, IDispatch** item) override;
  // E_INVALIDARG for anything but a column item.
  HRESULT Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) override;
  HRESULT Clear() override;
  HRESULT Count(SHORT* count) override;
  // Offers this collection's items, then those of `chosen` whose field none
  // of them has; `result` is 0 on a confirmed choice, 1 otherwise.
  HRESULT Choose(IHostColumnChooser* chosen, BSTR title, IStringArray* dialogColumns,
                 LONG reserved1, LONG reserved2, SHORT* result) override;

  const std::vector<ComPtr<IHostColumnItem>>& Items() const { return items_; }

 private:
  HostContext* ctx_;
  std::vector<ComPtr<IHostColumnItem>> items_;
};

ComPtr<IHostColumnItem> CreateHostColumnItem();
ComPtr<IHostColumnChooser> CreateHostColumnChooser(HostContext* ctx);

}  // namespace hostapp
