// COlePropertyPage: a COM property page over a dialog template and a caption
// string of its module. The page is a dialog built from the template as a
// child of the frame when the frame activates it (an empty page when the
// module has no such template); data exchange moves values between the
// controls and the page, and the changes it collects are put to the page's
// objects on Apply. Messages meant for the page are offered to its filter
// (PreTranslateMessage) before they reach its window. IUnknown is left to
// the module's ComInstance.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/com/ole.h"
#include "platform/mfc/dialog.h"

constexpr DWORD PROPPAGESTATUS_DIRTY = 0x1;
constexpr DWORD PROPPAGESTATUS_VALIDATE = 0x2;

class PLATFORM_API COlePropertyPage : public CDialog, public IPropertyPage {
 public:
  ~COlePropertyPage() override;

  // The interfaces the page answers, without AddRef; null for others.
  virtual void* GetInterface(REFIID riid);

  // IPropertyPage
  HRESULT SetPageSite(IPropertyPageSite* site) override;
  HRESULT Activate(HWND parent, const RECT* rect, BOOL modal) override;
  HRESULT Deactivate() override;
  HRESULT GetPageInfo(PROPPAGEINFO* info) override;
  HRESULT SetObjects(ULONG count, IUnknown** objects) override;
  HRESULT Show(UINT cmdShow) override;
  HRESULT Move(const RECT* rect) override;
  HRESULT IsPageDirty() override;
  HRESULT Apply() override;
  // The page's filter, in the page's module: S_OK when it ate the message;
  // a framework error inside it is reported and answered as its HRESULT.
  HRESULT TranslateAccelerator(MSG* msg) override;

  UINT CaptionId() const { return captionId_; }
  // The objects the frame gave the page, as dispatch interfaces.
  const std::vector<ComPtr<IDispatch>>& GetObjects() const { return objects_; }
  // The same as an array the page keeps (no references added); null when
  // there are none.
  IDispatch** GetObjectArray(ULONG* count);

  // The message filter: TRUE when the page used the message up. The
  // framework's own filter eats nothing.
  BOOL PreTranslateMessage(MSG* msg) override;

  void SetModifiedFlag(BOOL modified = TRUE);
  BOOL IsModified() const { return modified_ ? TRUE : FALSE; }

  using CDialog::UpdateData;

  // A property value that the next DDP_PostProcessing puts to every object.
  void SetPendingProperty(const std::string& name, const Variant& value);
  // Puts the pending values to the objects (by name through IDispatch) and
  // forgets them; FALSE when an object refused one.
  BOOL CommitPendingProperties();

 protected:
  COlePropertyPage(HINSTANCE module, UINT templateId, UINT captionId);

  // The exchange carries the page, for DDP_PostProcessing.
  CDataExchange MakeDataExchange(BOOL saveAndValidate) override;
  // The frame's buttons close the sheet; a page is not ended by them.
  void OnOK() override;
  void OnCancel() override;

 private:
  HINSTANCE module_;
  UINT captionId_;
  bool modified_ = false;
  ComPtr<IPropertyPageSite> site_;
  std::vector<ComPtr<IDispatch>> objects_;
  std::vector<IDispatch*> objectArray_;
  std::vector<std::pair<std::string, Variant>> pending_;
};

// A message loop's filter step: offers a message to the property page whose
// window (or a window inside it) it is meant for; TRUE when the page ate it
// and it must not be dispatched.
PLATFORM_API BOOL FilterPageMessage(MSG* msg);
