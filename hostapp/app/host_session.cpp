/*
 * Sets up and tears down the host around a script run, and answers what the application object
 * asks of it. Start opens the stored data, registers the classes, publishes the application object
 * and only then installs the modal responder; Shutdown closes the zones before it withdraws these,
 * and leaves the database and modules to the end. The parts share the context ctx_, whose raw
 * database pointer is null while no database is open, so the services test it before use.
 */
#include "hostapp/app/host_session.h"

#include <filesystem>

#include "hostapp/db/contact_db.h"
#include "platform/com/creation.h"
#include "platform/com/moniker.h"
#include "platform/com/registry.h"
#include "platform/win/message_loop.h"

namespace hostapp {

namespace {
constexpr const char* kDatabaseFile = "contacts.db";
constexpr const char* kRegistryFile = "registry.txt";
}  // namespace

// responder_ is built on script_ and loads_ on zones_, so they must stay declared after those
// members. The callbacks capture this, so the session must stay at one address, which its deleted
// copy operations ensure.
HostSession::HostSession(std::ostream& out, std::string dataFolder, std::string modulesFolder)
    : out_(out),
      dataFolder_(std::move(dataFolder)),
      script_(out),
      responder_(script_, [this](const std::string& line) { Trace(line); }),
      modules_(std::move(modulesFolder)),
      loads_(zones_, [this](const std::string& line) { Trace(line); }) {
  // A real host keeps its message loop running: whatever a zone posted is
  // delivered once the line that caused it is done.
  script_.SetAfterLine([this] {
    loads_.PumpPostedMessages();
    loads_.ReportClosedDialogs();
  });
  ctx_.showZoneWindow = [this](const ZoneWindowSpec& spec, std::string* name, std::string* why) {
    return ShowZoneWindow(spec, name, why);
  };
  ctx_.reactivateZoneWindow = [this](const std::string& name) {
    return ReactivateZoneWindow(name);
  };
  ctx_.chooseColumns = [this](ColumnChoice& choice) { return responder_.OnColumnChooser(choice); };
}

HostSession::~HostSession() { Shutdown(); }

bool HostSession::Start(std::string* error) {
  if (started_) return true;
  if (!dataFolder_.empty()) {
    std::string registryPath = dataFolder_ + "/" + kRegistryFile;
    if (!Registry::Instance().Open(registryPath)) {
      *error = "cannot read the registry file " + registryPath;
      return false;
    }
    std::string dbPath = dataFolder_ + "/" + kDatabaseFile;
    std::error_code ec;
    // With the error code form a failed lookup counts as no file instead of throwing, and the
    // session then starts without a database.
    if (std::filesystem::exists(dbPath, ec)) {
      std::string why;
      db_ = ContactDb::Open(dbPath, &why);
      if (!db_) {
        *error = "cannot open the database " + dbPath + ": " + why;
        return false;
      }
      ctx_.db = db_.get();
      ctx_.currentUserGuid = db_->DefaultUserGuid();
    }
  }
  RegisterHostClassObjects(&ctx_);
  app_ = MakeCom<HostApplication>(this);
  HRESULT hr = RunningObjectTable::Instance().Register(
      kHostApplicationDisplayName, static_cast<IDispatch*>(app_.Get()), &rotCookie_);
  // Shutdown does nothing until started_ is set, so a failure here has to undo the class
  // registration and the application object itself.
  if (FAILED(hr)) {
    RevokeHostClassObjects();
    app_->Disconnect();
    app_ = nullptr;
    *error = "cannot enter the application object into the running-object table";
    return false;
  }
  previousResponder_ = GetModalResponder();
  SetModalResponder(&responder_);
  loads_.Install();
  started_ = true;
  return true;
}

void HostSession::Shutdown() {
  if (!started_) return;
  for (const auto& step : shutdownSteps_) step();
  // Zones go first, newest first, while the host objects they call on are
  // still there; a box they show now finds no more lines and is given up.
  std::vector<HostedZone*> zones = zones_.All();
  // All gave a separate vector, so taking zones out of the set does not disturb this loop.
  for (auto it = zones.rbegin(); it != zones.rend(); ++it) DestroyZone(zones_.Remove((*it)->tag));
  // Messages posted while the zones were being destroyed are delivered before the watch is
  // removed.
  loads_.PumpPostedMessages();
  loads_.Remove();
  loads_.DropQueuedKeys();
  loads_.SetRowCost(0);
  // The session's own references go now, so that they cannot keep a module in use when unloading
  // is tried below.
  contact_ = nullptr;
  contactSet_ = nullptr;
  workSpace_ = nullptr;
  RunningObjectTable::Instance().Revoke(rotCookie_);
  rotCookie_ = 0;
  // Others may still hold the application object, so its pointer to this session is cut before the
  // session lets go of it.
  app_->Disconnect();
  app_ = nullptr;
  RevokeHostClassObjects();
  SetModalResponder(previousResponder_);
  ctx_.trace = nullptr;
  // The context holds a raw pointer, which is cleared first so that it never points at a closed
  // database.
  ctx_.db = nullptr;
  db_.reset();
  CoFreeUnusedLibraries();
  modules_.UnloadUnused();
  started_ = false;
}

void HostSession::SetTrace(bool on) {
  traceOn_ = on;
  if (on) {
    ctx_.trace = [this](const std::string& line) { Trace(line); };
  } else {
    ctx_.trace = nullptr;
  }
}

void HostSession::Trace(const std::string& line) {
  // responder_ and loads_ call Trace directly, not through ctx_.trace, so the switch has to be
  // tested here too.
  if (!traceOn_) return;
  loads_.ReportClosedDialogs();
  script_.Print(line);
}

BOOL HostSession::RelayCommand(const std::string& tag, const std::string& command) {
  return zones_.Relay(tag, command);
}

ComPtr<IContactDatabase> HostSession::CurrentContactDatabase() {
  if (!ctx_.db) return nullptr;
  return CreateContactDatabase(&ctx_);
}

BOOL HostSession::SelectContact(const std::string& contactGuid) {
  if (!ctx_.db) return FALSE;
  ComPtr<IContact> contact = LoadContact(&ctx_, contactGuid);
  if (!contact) return FALSE;
  // Set only once the load has succeeded, so an unknown GUID leaves the previous contact current.
  contact_ = contact;
  for (HostedZone* zone : zones_.All()) PutContact(*zone);
  return TRUE;
}

ContactDb& HostSession::Db() {
  if (!db_) throw ScriptError("no database is open (database demo or database empty makes one)");
  return *db_;
}

HostedZone& HostSession::Zone(const std::string& tag) {
  HostedZone* zone = zones_.FindByTag(tag);
  if (!zone) throw ScriptError("no zone has the tag " + tag);
  return *zone;
}

}  // namespace hostapp
