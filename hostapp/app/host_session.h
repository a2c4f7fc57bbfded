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

class CQObjList;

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
  void RefreshViews() override;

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
  // `activity GUID` and `activity new KIND`: an activity's sheet; prints
  // "activity: ok|cancel" when it closes.
  void OpenActivity(const std::vector<std::string>& words);
  // `preference N [TEXT]`, `preference none|on`.
  void SetPreference(const std::vector<std::string>& words);
  void SetClock(const std::vector<std::string>& words);
  // The GUID the next new document gets (scripts whose output names it).
  void SetNextDocumentGuid(const std::string& guid);
  // Loadings: the keys a user types ahead, the row a user clicks, the
  // current row, and the clock time each row read costs.
  void QueueKeys(const std::string& tag, const std::vector<std::string>& keys);
  void SelectRow(const std::string& tag, const std::string& row);
  // A right click on row ROW (1 is the first; 0 below the last row), and a
  // double click on a row.
  void RightClickRow(const std::string& tag, const std::string& row);
  void DoubleClickRow(const std::string& tag, const std::string& row);
  void PrintCurrentRow(const std::string& tag);
  // A click on the header of the column that shows `field`.
  void SortList(const std::string& tag, const std::string& field);
  void SetRowCost(const std::string& ms);
  // Why an object could not be created by ProgID, for errors.
  std::string CreationFailure(const std::string& progId, HRESULT hr) const;
  // Run first at shutdown, while the modules are still loaded: releases
  // what a group of commands keeps (the criteria object).
  void AddShutdownStep(std::function<void()> step) { shutdownSteps_.push_back(std::move(step)); }

 private:
  ContactDb& Db();
  HostedZone& Zone(const std::string& tag);
  // The list the zone shows; throws ScriptError when it shows none.
  CQObjList& ZoneList(const std::string& tag);
  // The row (from 0) a script names (1 is the first); with `belowAllowed`,
  // 0 names the place below the last row and gives -1.
  static int ZoneRowArgument(const CQObjList& list, const std::string& text,
                             const std::string& tag, bool belowAllowed);
  void EnsureHostObjects();
  // Puts the current contact on the zone; the put's HRESULT.
  HRESULT PutContact(HostedZone& zone);
  void DestroyZone(std::unique_ptr<HostedZone> zone);
  // Creates the zone control the request names, hands it the request's
  // workspace, contact set, contact and init string, and shows it in a frame
  // of its own under `tag`.
  void PlaceZone(const std::string& tag, const ZoneWindowSpec& spec);
  // The host's side of the zone window object.
  bool ShowZoneWindow(const ZoneWindowSpec& spec, std::string* name, std::string* why);
  bool ReactivateZoneWindow(const std::string& name);
  // Opens the document's sheet and runs it until it closes; false, with
  // `why` set, when it cannot be opened.
  bool RunDocumentSheet(const std::string& guid, bool* confirmed, std::string* why);
  // Runs the sheet of the document with the pages registered for its type.
  bool RunSheet(IContactDocument* document, bool* confirmed, std::string* why);
  // The same with the given pages, in sheet order.
  bool RunSheetWithPages(IContactDocument* document, const std::vector<CLSID>& pages,
                         bool* confirmed, std::string* why);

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
  int zoneWindowCount_ = 0;
  ComPtr<IWorkSpace> workSpace_;
  ComPtr<IContactSet> contactSet_;
  ComPtr<IContact> contact_;
  HostClock clock_{ctx_};
};

}  // namespace hostapp
