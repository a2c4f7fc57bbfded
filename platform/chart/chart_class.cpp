// The chart's class object, which the platform registers when it is loaded,
// so that any module of the process can create the chart by its class id.
// Tests withhold it to see how a module copes without the chart.
#include "platform/chart/chart_object.h"
#include "platform/com/creation.h"

namespace {

class ChartFactory final : public StaticClassFactory<chart_detail::ChartObject> {};

class ChartRegistration {
 public:
  ChartRegistration() { Serve(true); }
  ~ChartRegistration() { Serve(false); }

  void Serve(bool serve) {
    if (serve && !cookie_) {
      CoRegisterClassObject(CLSID_ChartControl, &factory_, CLSCTX_INPROC_SERVER,
                            REGCLS_MULTIPLEUSE, &cookie_);
    } else if (!serve && cookie_) {
      CoRevokeClassObject(cookie_);
      cookie_ = 0;
    }
  }
  bool Served() const { return cookie_ != 0; }

 private:
  ChartFactory factory_;
  DWORD cookie_ = 0;
};

ChartRegistration& Registration() {
  static ChartRegistration registration;
  return registration;
}

// Registered at load.
const bool registeredAtLoad = (Registration(), true);

}  // namespace

void ServeChartControl(bool serve) { Registration().Serve(serve); }

bool ChartControlServed() { return Registration().Served(); }
