// A class factory of the module under test whose class the registry refuses,
// both when it is entered and when it is removed: while one lives, the
// module's registration meets a class it cannot register.
#pragma once
#include "platform/mfc/object_factory.h"

namespace test_host {

class RefusedClassFactory : public COleObjectFactory {
 public:
  RefusedClassFactory()
      : COleObjectFactory(MakeGuid("5A1DFFFF-0000-4000-8000-0000C05D0001"), "Test.Refused.1") {}
  BOOL UpdateRegistry(BOOL) override { return FALSE; }

 protected:
  ComPtr<IUnknown> CreateObject() override { return nullptr; }
};

}  // namespace test_host
