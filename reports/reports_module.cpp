// The report DLL: its resources, its application object, and the class
// factories of the three report objects with their registration, in the
// order they come to life.
#include "platform/mfc/class_registration.h"
#include "platform/mfc/object_factory.h"
#include "platform/mfc/win_app.h"
#include "platform/tlx/com_registration.h"
#include "reports/action_report.h"
#include "reports/gen_report.h"
#include "reports/report_identities.h"
#include "reports/reports_app.h"
#include "reports/weekly_appointments.h"
#include "resources/reports/report_resources.h"

namespace {

// The module's resources, from load to unload.
class ResourcesRegistration {
 public:
  ResourcesRegistration() {
    RegisterModuleResources(ThisModuleInstance(), &ReportModuleResources());
  }
  ~ResourcesRegistration() { UnregisterModuleResources(ThisModuleInstance()); }
};

// A report object's factory: one object per request, registered as an
// automation class of the module's type library.
template <class Report>
class ReportFactory : public CTypedObjectFactory<Report> {
 public:
  explicit ReportFactory(const report_id::ReportIdentity& identity)
      : CTypedObjectFactory<Report>(identity.clsid, identity.progId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    if (registering)
      return AfxOleRegisterObjClass(ThisModuleInstance(), this->GetClassID(), this->GetProgID(),
                                    report_id::kTypeLib, report_id::kTypeLibMajor,
                                    report_id::kTypeLibMinor);
    return AfxOleUnregisterObjClass(this->GetClassID(), this->GetProgID());
  }
};

// In this order: resources first, the application's start last.
ResourcesRegistration resources;
CReportsApp theApp;
ReportFactory<CActionReport> actionReportFactory(report_id::kActionReport);
ReportFactory<CGenReport> genReportFactory(report_id::kGenReport);
ReportFactory<CWeeklyAppointments> weeklyAppointmentsFactory(report_id::kWeeklyAppointments);
AppLifetime lifetime(theApp);

}  // namespace

CModuleApp& TheModuleApp() { return theApp; }
