// A host document as a found-document result gives it: its GUID and its
// display text.
#pragma once
#include <string>

#include "platform/com/dispatch.h"

namespace hostapp {

class HostDocument : public DispatchObject<HostDocument, IDispatch> {
 public:
  HostDocument(std::string guid, std::string displayText)
      : guid_(std::move(guid)), displayText_(std::move(displayText)) {}
  static const DispatchTable<HostDocument>& Dispatch();

  const std::string& Guid() const { return guid_; }
  const std::string& DisplayText() const { return displayText_; }

 private:
  std::string guid_;
  std::string displayText_;
};

}  // namespace hostapp
