// The host's property-page bases (tlxutob). Besides the COM property-page
// calls, the host drives a page with its registered window messages, which
// the page's message filter handles in a fixed order:
//   1. "OV Page Info": the page's OnPageInfo (not eaten);
//   2. a Tab key that leaves the page (TLX_PPageTabKey): eaten;
//   3. "OV Set Property Page Modified": wParam non-zero marks the page
//      modified; the host-modified flag is set in any case; eaten;
//   4. "OV Doc Info": both parameters kept, OnDocTypeProcessing; passed;
//   5. "OV Validation": answers OnValidation as exactly 1 or 0;
//   6. "OV Pass Address": OnPassAddress decides whether it is eaten;
//   7. "OV Flush Dialog Data": OnFlushDialogData decides;
//   8. "OV Disable Property Page": DisablePage; passed;
// everything else goes to the framework's filter. A page filters only the
// messages its own source registered (FilteredMessages).
#pragma once
#include "platform/com/guid.h"
#include "platform/mfc/property_page.h"
#include "platform/win/message_loop.h"

// The numbers of the host's messages a page filters; 0 for one it does not.
struct OvPageMessages {
  UINT setPropertyPageModified = 0;
  UINT validation = 0;
  UINT pageInfo = 0;
  UINT docInfo = 0;
  UINT disablePropertyPage = 0;
  UINT passAddress = 0;
  UINT flushDialogData = 0;
};

class PLATFORM_API COVOlePropertyPage : public COlePropertyPage {
 public:
  ~COVOlePropertyPage() override;

  BOOL PreTranslateMessage(MSG* msg) override;

  // Overridable operations, in the order of their slots.
  // FALSE keeps the host's sheet from applying; the base lets it apply.
  virtual BOOL OnValidation();
  virtual void OnUserCancel();
  // The host told the page the document's kind ("OV Doc Info").
  virtual void OnDocTypeProcessing();
  // Makes the page read-only; the base changes nothing.
  virtual void DisablePage();
  virtual void OnShowWindow(BOOL shown, UINT status);
  // The page's class identifier; FALSE when the page has none to give.
  virtual BOOL GetClassID(CLSID* clsid);

  // The control that takes the focus first (null: the first in tab order).
  void SetFirstFocusCtrl(HWND control) { m_hFirstCtrl = control; }

  BOOL IsHostModified() const { return m_bHostModified; }
  WPARAM DocInfoWParam() const { return m_docInfoWParam; }
  LPARAM DocInfoLParam() const { return m_docInfoLParam; }
  HWND FieldFocus() const { return m_hFocusWnd; }

 protected:
  // The module whose template and strings the page uses; the field table
  // names a control id per host field number (null with 0 entries: none).
  COVOlePropertyPage(HINSTANCE module, UINT templateId, UINT captionId, const UINT* fieldTable,
                     int fieldCount);

  // The message numbers the page's source registered.
  virtual const OvPageMessages& FilteredMessages() const = 0;
  // Step 1; the base does nothing.
  virtual void OnPageInfo(WPARAM field);
  // Steps 6 and 7: TRUE eats the message; the base passes both.
  virtual BOOL OnPassAddress(LPARAM address);
  virtual BOOL OnFlushDialogData();

  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  const UINT* m_pFieldTable;
  int m_nFieldCount;
  // The window that holds the field focus.
  HWND m_hFocusWnd = nullptr;
  // The first and last controls for the Tab key between the host's pages.
  HWND m_hFirstCtrl = nullptr;
  HWND m_hLastCtrl = nullptr;
  // The last "OV Doc Info".
  LPARAM m_docInfoLParam = 0;
  WPARAM m_docInfoWParam = 0;
  // The host has set the page modified.
  BOOL m_bHostModified = FALSE;
};

// The base of the system's record, coach, strategy and payment-item pages:
// "OV Page Info" moves the focus to the host's field, the page's tab ends
// are found at initialisation, and a control the user changes marks the
// page modified.
class PLATFORM_API COVOleGenPropertyPage : public COVOlePropertyPage {
 public:
  ~COVOleGenPropertyPage() override;

 protected:
  COVOleGenPropertyPage(HINSTANCE module, UINT templateId, UINT captionId, const UINT* fieldTable,
                        int fieldCount);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnPageInfo(WPARAM field) override;
};
