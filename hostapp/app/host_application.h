// The host's running application object, which the zones bind by its display
// name and call by method name.
#pragma once
#include <string>

#include "platform/com/dispatch.h"
#include "platform/host/host_interfaces.h"

namespace hostapp {

// What the application object asks of the host that runs it.
class HostApplicationServices {
 public:
  virtual ~HostApplicationServices() = default;
  // Prints a trace line when the trace is on.
  virtual void Trace(const std::string& line) = 0;
  // Passes `command` to the zone that `tag` names; FALSE when there is none.
  virtual BOOL RelayCommand(const std::string& tag, const std::string& command) = 0;
  // Null when no database is open.
  virtual ComPtr<IContactDatabase> CurrentContactDatabase() = 0;
  // Makes the contact current (and hands it to the zones); FALSE when the
  // host has no such contact.
  virtual BOOL SelectContact(const std::string& contactGuid) = 0;
  // Opens the document's property sheet and returns once it is closed:
  // TRUE when it was closed with OK.
  virtual BOOL EditDocument(const std::string& documentGuid) = 0;
  // Opens the property sheet of a new document of the type for the current
  // contact; the new document's GUID literal once it is stored, empty when
  // the user cancelled or none could be made.
  virtual std::string AddDocument(const std::string& typeGuid) = 0;
  // Refreshes the host's views; a host without views of its own does nothing.
  virtual void RefreshViews() {}
};

class HostApplication : public DispatchObject<HostApplication, IDispatch> {
 public:
  explicit HostApplication(HostApplicationServices* services) : services_(services) {}
  // The host is going away: every later call answers E_UNEXPECTED.
  void Disconnect() { services_ = nullptr; }

  static const DispatchTable<HostApplication>& Dispatch();

 private:
  HRESULT GetCurrentContactDatabase(const DispArgs& args, Variant* result);
  HRESULT TagExecuteCmd(const DispArgs& args, Variant* result);
  HRESULT EditDocumentProperties(const DispArgs& args, Variant* result);
  HRESULT AddNewDocument(const DispArgs& args, Variant* result);
  HRESULT Refresh(const DispArgs& args, Variant* result);
  HRESULT SelectContact(const DispArgs& args, Variant* result);
  HRESULT ShowWindow(const DispArgs& args, Variant* result);
  HRESULT SelectDocument(const DispArgs& args, Variant* result);

  HostApplicationServices* services_;
};

}  // namespace hostapp
