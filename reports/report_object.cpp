// The report objects' COM identity and the texts the host hands them.
#include "reports/report_object.h"

#include <algorithm>
#include <cctype>

#include "common/database_probe.h"
#include "platform/mfc/module_state.h"

namespace {

std::string Text(BSTR text) { return text ? std::string(text, SysStringLen(text)) : std::string(); }

// Whether the text holds ".mdb" in any letter case: a host that gives its
// database path in capitals still names a Jet file, not an ODBC source.
bool NamesJetFile(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return name.find(".mdb") != std::string::npos;
}

}  // namespace

CReportObject::CReportObject(const IID& dispatchIid)
    : CTLXCmdTarget(ThisModuleInstance()),
      engine_(FALSE, TRUE, nullptr, nullptr, nullptr, dbUseJet),
      dispatchIid_(dispatchIid) {
  EnableAutomation();
}

CReportObject::~CReportObject() {
  // The last build's file stays open until the object goes.
  try {
    CloseEarlierBuild();
  } catch (const CdbException&) {
  }
}

void* CReportObject::GetInterface(REFIID riid) {
  if (riid == IReportBuilder::iid) return static_cast<IReportBuilder*>(this);
  return CTLXCmdTarget::GetInterface(riid);
}

// The dispinterfaces have no members.
HRESULT CReportObject::DispatchGetIDsOfNames(const char**, UINT count, DISPID* ids) {
  if (ids)
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT CReportObject::DispatchInvoke(DISPID, WORD, DISPPARAMS*, VARIANT*) {
  return DISP_E_MEMBERNOTFOUND;
}

void CReportObject::SetDatabaseGlobals(const std::string& name) {
  DatabaseName = name;
  DatabaseType = NamesJetFile(name) ? "Access70" : "ODBC";
}

HRESULT CReportObject::SetDatabaseName(BSTR name) {
  ModuleStateScope scope(ThisModuleInstance());
  databaseName_ = Text(name);
  SetDatabaseGlobals(databaseName_);
  return S_OK;
}

HRESULT CReportObject::SetText1(BSTR text) {
  ModuleStateScope scope(ThisModuleInstance());
  text1_ = Text(text);
  return S_OK;
}

HRESULT CReportObject::SetText2(BSTR text) {
  ModuleStateScope scope(ThisModuleInstance());
  text2_ = Text(text);
  return S_OK;
}

HRESULT CReportObject::SetCurrentUser(BSTR userGuid) {
  ModuleStateScope scope(ThisModuleInstance());
  currentUser_ = Text(userGuid);
  return S_OK;
}

HRESULT CReportObject::SetUserLevel(SHORT level) {
  ModuleStateScope scope(ThisModuleInstance());
  userLevel_ = level;
  return S_OK;
}

HRESULT CReportObject::SetOutputFolder(BSTR folder) {
  ModuleStateScope scope(ThisModuleInstance());
  outputFolder_ = Text(folder);
  return S_OK;
}

HRESULT CReportObject::BuildReport(BSTR* path, SHORT* ok) {
  ModuleStateScope scope(ThisModuleInstance());
  if (!path || !ok) return E_POINTER;
  *ok = -1;
  if (!CreateReportDatabase() || !PopulateReportDatabase()) *ok = 0;
  // The path is returned also when the build failed: the one it tried.
  BSTR built = SysAllocStdString(builtPath_);
  if (!built) return E_OUTOFMEMORY;
  SysFreeString(*path);
  *path = built;
  return S_OK;
}
