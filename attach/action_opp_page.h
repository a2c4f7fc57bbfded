// The activity attach page: on an activity's sheet it shows the record
// (contract or opportunity) the activity is attached to, under the user's
// view and edit rights, and lets the user detach it (Clear), attach it to
// a record of the contact (Select) or to a new record (Create). Each change
// of the link is written into the activity document at once; validation
// writes the document's attached flag.
#pragma once
#include <string>

#include "attach/record_security.h"
#include "platform/host/host_interfaces.h"
#include "platform/tlx/ov_property_page.h"

class CActionOppPage : public COVOlePropertyPage {
 public:
  CActionOppPage();
  ~CActionOppPage() override;

  BOOL OnValidation() override;
  void DisablePage() override;
  BOOL GetClassID(CLSID* clsid) override;

  void OnSelect();
  void OnClear();
  void OnCreateNew();

  // What the page holds (tests read it).
  bool IsUsable() const { return usable_ != 0; }
  const std::string& SelectedLink() const { return selectedLink_; }
  const std::string& AppliedLink() const { return appliedLink_; }
  const std::string& StoredLink() const { return storedLink_; }
  const std::string& LinkContact() const { return linkContact_; }

  // A column of the record set's current row as display text.
  std::string GetFieldString(const std::string& column);
  static std::string FormatGuidLiteral(const std::string& text);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  const OvPageMessages& FilteredMessages() const override;
  BOOL OnFlushDialogData() override { return TRUE; }

  BOOL ShowLinkedRecord();
  BOOL LoadLinkedRecord();
  void ApplyLink();
  void CreatePageFont(HFONT* font, LONG height, LONG weight);

 private:
  // The one-time load of the first exchange.
  void LoadPage();
  // Clearing with the clearing flag set: it writes no link.
  void ClearQuietly();
  void SetBoldFont();
  void ShowSettingsMessage();
  void SetText(UINT id, const std::string& text);
  void Enable(UINT id, bool on);
  // The page's single host object, or null.
  IDispatch* SingleObject();

  // The controls of dialog 7077.
  CWnd contactName_, companyName_, branchName_, type_, salesRep_, phase_, closeDate_, status_,
      revenue_, rating_, description_, selectButton_, clearButton_, createButton_;
  ComPtr<IHostRecordset> records_;
  ComPtr<IContactDatabase> database_;
  Bstr databaseName_;
  int isOdbc_ = 0;
  std::string documentGuid_;
  std::string storedLink_;
  std::string contactGuid_;
  std::string linkContact_;
  std::string appliedLink_;
  std::string selectedLink_;
  CurrentUser user_;
  HFONT font_ = nullptr;
  int usable_ = 0;
  int firstExchange_ = 0;
  int clearing_ = 0;
};
