// One run of the stand-in host: its data folder, contact database, registry,
// host objects, running application object, zones and loaded modules, and
// the script interpreter that drives them.
#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hostapp/app/host_application.h"
#include "hostapp/app/host_clock.h"
#include "hostapp/app/load_watch.h"
#include "hostapp/app/module_loader.h"
#include "hostapp/app/script_interpreter.h"
#include "hostapp/app/script_responder.h"
#include "hostapp/app/zone_set.h"
#include "hostapp/host_context.h"

namespace hostapp {

class ContactDb;

class HostSession : public HostApplicationServices {
 public:
  HostSession(std::ostream& out, std::string dataFolder, std::string modulesFolder);
  ~HostSession() override;
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // Opens the registry file and the database file kept in the data folder
  // (when there is one), registers the host's classes, puts the application
  // object into the running-object table and installs the script responder.
  bool Start(std::string* error);
  // Closes every zone, releases every object, withdraws the application
  // object and the classes, and unloads the modules no longer in use.
  void Shutdown();

  ScriptInterpreter& Script() { return script_; }
  HostContext& Context() { return ctx_; }
  ZoneSet& Zones() { return zones_; }
  const std::string& DataFolderPath() const { return dataFolder_; }

  // HostApplicationServices.
  void Trace(const std::string& line) override;
  BOOL RelayCommand(const std::string& tag, const std::string& command) override;
  ComPtr<IContactDatabase> CurrentContactDatabase() override;
  BOOL SelectContact(const std::string& contactGuid) override;
  BOOL EditDocument(const std::string& documentGuid) override;
  std::string AddDocument(const std::string& typeGuid) override;

  // The script's commands; each throws ScriptError when it fails.
  void SetTrace(bool on);
  bool TraceOn() const { return traceOn_; }
  void NewDatabase(bool demoData);
  void RunSql(const std::string& sql);
  void RunQuery(const std::string& sql);
  void AddUser(const std::string& guid, const std::string& name, const std::string& level,
               const std::vector<std::string>& groups);
  void SetFilter(const std::string& text);
  void CallRegistration(const std::string& module, bool unregister);
  void PrintRegistry(const std::string& keyPart);
  void CreateZone(const std::string& tag, const std::string& progId, const std::string& initString);
  // Takes an already created control as a zone, without a window (tests).
  HostedZone& AttachZone(const std::string& tag, const std::string& progId,
                         ComPtr<IDispatch> control);
  void CloseZone(const std::string& tag);
  void SetContact(const std::string& guid);
  void SetVisible(const std::string& tag, const std::string& flag);
  void Execute(const std::string& tag, const std::string& command);
  void PrintProperty(const std::string& tag, const std::string& name);
  void ShowAboutBox(const std::string& tag);
  void Wait(const std::string& ms);
  void PrintList(const std::string& tag);
  void PrintTotals(const std::string& tag);
  // The list as a user sees it: column titles, aligned rows, totals.
  void PrintView(const std::string& tag);
  // Documents: a document's property sheet (the lines after it act on the
  // sheet until it closes), and the time the host and its modules see.
  void EditProperties(const std::string& guid);
  void SetClock(const std::vector<std::string>& words);
  // Loadings: the keys a user types ahead, the row a user clicks, the
  // current row, and the clock time each row read costs.
  void QueueKeys(const std::string& tag, const std::vector<std::string>& keys);
  void SelectRow(const std::string& tag, const std::string& row);
  void PrintCurrentRow(const std::string& tag);
  void SetRowCost(const std::string& ms);
  // Why an object could not be created by ProgID, for errors.
  std::string CreationFailure(const std::string& progId, HRESULT hr) const;
  // Run first at shutdown, while the modules are still loaded: releases
  // what a group of commands keeps (the criteria object).
  void AddShutdownStep(std::function<void()> step) { shutdownSteps_.push_back(std::move(step)); }

 private:
  ContactDb& Db();
  HostedZone& Zone(const std::string& tag);
  void EnsureHostObjects();
  // Puts the current contact on the zone; the put's HRESULT.
  HRESULT PutContact(HostedZone& zone);
  void DestroyZone(std::unique_ptr<HostedZone> zone);
  // Opens the document's sheet and runs it until it closes; false, with
  // `why` set, when it cannot be opened.
  bool RunDocumentSheet(const std::string& guid, bool* confirmed, std::string* why);

  std::ostream& out_;
  std::string dataFolder_;
  std::vector<std::function<void()>> shutdownSteps_;
  ScriptInterpreter script_;
  ScriptResponder responder_;
  ModalResponder* previousResponder_ = nullptr;
  HostContext ctx_;
  std::unique_ptr<ContactDb> db_;
  ModuleLoader modules_;
  ZoneSet zones_;
  LoadWatch loads_;
  ComPtr<HostApplication> app_;
  DWORD rotCookie_ = 0;
  bool started_ = false;
  bool traceOn_ = false;
  ComPtr<IWorkSpace> workSpace_;
  ComPtr<IContactSet> contactSet_;
  ComPtr<IContact> contact_;
  HostClock clock_{ctx_};
};

}  // namespace hostapp
