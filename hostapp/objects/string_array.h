// The host's list of strings: items counted from 1, each split into parts
// by the delimiter ("|" unless set).
#pragma once
#include <string>
#include <vector>

#include "platform/host/host_interfaces.h"

namespace hostapp {

class StringArray : public DispatchObject<StringArray, IStringArray> {
 public:
  static const DispatchTable<StringArray>& Dispatch();

  HRESULT Count(SHORT* count) override;
  HRESULT SetDelimiter(BSTR delimiter) override;
  HRESULT Item(LONG index, BSTR* text) override;
  HRESULT Append(BSTR text, SHORT* index) override;
  HRESULT Sort(SHORT byKey, SHORT descending) override;
  HRESULT GetPart(SHORT index, SHORT part, BSTR* text) override;
  HRESULT Init(SHORT* ready) override;
  HRESULT GetDelimiter(BSTR* delimiter) override;

  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
  std::string delimiter_ = "|";
};

}  // namespace hostapp
