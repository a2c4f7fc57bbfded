// CDialog: a dialog built from a dialog template of its module, run modally
// (DoModal hands it to the installed modal responder, which answers it as
// the user would) or made modeless inside another window. Its dialog
// procedure hands initialisation, commands and other messages to
// overridable handlers; what they leave goes to the default dialog handling.
#pragma once
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/wnd.h"
#include "platform/win/dialog.h"

class PLATFORM_API CDialog : public CWnd {
 public:
  // The template is read from the module current when the dialog is made.
  explicit CDialog(UINT templateId, HWND parent = nullptr);
  ~CDialog() override;

  // Shows the dialog modally and answers how it ended (IDOK, IDCANCEL or
  // the value given to EndDialog); -1 when the template is missing or the
  // dialog could not be built.
  virtual INT_PTR DoModal();
  // Shows a dialog built from `dialogTemplate` modally, as DoModal does.
  INT_PTR DoModalIndirect(const DialogTemplate& dialogTemplate);
  // Builds the dialog from `dialogTemplate` as a modeless window of `parent`.
  BOOL CreateIndirect(const DialogTemplate& dialogTemplate, HWND parent);
  void EndDialog(INT_PTR result);
  // A queued message for the dialog, looked at before it is dispatched
  // while the dialog runs modally: TRUE when the dialog took it. The default
  // takes nothing.
  virtual BOOL PreTranslateMessage(MSG* message);

  UINT TemplateId() const { return templateId_; }
  // The module the template comes from (once the dialog was made).
  HINSTANCE TemplateModule() const { return module_; }

 protected:
  // After the controls are created; the default loads the data.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* dx);
  // Runs the data exchange; FALSE when a saving pass failed.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // The OK and Cancel buttons: OK takes the data and ends with IDOK.
  virtual void OnOK();
  virtual void OnCancel();
  // A WM_COMMAND; TRUE when handled.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // Any other message; TRUE when handled, else the default handling runs.
  virtual BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp);
  // The data exchange of this dialog (a property page ties itself in).
  virtual CDataExchange MakeDataExchange(BOOL saveAndValidate);

 private:
  INT_PTR DialogProc(HWND window, UINT msg, WPARAM wp, LPARAM lp);
  DLGPROC Procedure();

  UINT templateId_;
  HWND parent_;
  HINSTANCE module_ = nullptr;
};
