// CTLXCmdTarget: the automation base of the host platform's objects. It
// serves IDispatch through the derived class's dispatch table and answers
// IUnknown, IDispatch and the class's dispinterface with the dispatch part.
// IUnknown's counting is left to the module's ComInstance, so that each
// module counts its own objects; the derived class names the interface part
// that stands for its IDispatch and forwards that part's four IDispatch
// operations to the Tlx... members here.
#pragma once
#include "platform/com/dispatch.h"
#include "platform/com/factory.h"

class PLATFORM_API CTLXCmdTarget {
 public:
  virtual ~CTLXCmdTarget();
  CTLXCmdTarget(const CTLXCmdTarget&) = delete;
  CTLXCmdTarget& operator=(const CTLXCmdTarget&) = delete;

  // IUnknown, IDispatch and the dispinterface (as the dispatch part); null
  // for others. Derived classes add theirs.
  virtual void* GetInterface(REFIID riid);

  // After a message box took the cursor during a wait, shows the wait
  // cursor again.
  void RestoreWaitCursor();

 protected:
  explicit CTLXCmdTarget(HINSTANCE module);

  // Automation is on once the derived object enables it; before that the
  // dispatch part answers no member.
  void EnableAutomation() { automation_ = true; }
  HINSTANCE ModuleInstance() const { return module_; }
  // The object's identity: its dispatch part.
  IUnknown* Identity();

  // The derived class's dispatch part, its identifier and its table.
  virtual IDispatch* GetDispatchPart() = 0;
  virtual const IID& GetDispatchIID() const = 0;
  virtual HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) = 0;
  virtual HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) = 0;

  // IDispatch of the dispatch part, in the object's module; a framework
  // error inside a member comes back as DISP_E_EXCEPTION with its code.
  HRESULT TlxGetTypeInfoCount(UINT* count);
  HRESULT TlxGetTypeInfo(UINT index, LCID lcid, ITypeInfo** info);
  HRESULT TlxGetIDsOfNames(const char** names, UINT count, DISPID* ids);
  HRESULT TlxInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep);

 private:
  HINSTANCE module_;
  bool automation_ = false;
};
