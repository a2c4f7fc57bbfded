/*
 * Runs the property page that ties one host document to a record. OnInitDialog picks the database;
 * the first data exchange runs LoadPage, which reads the document and user, tests the record table
 * and shows the stored link. Three texts carry the state: selectedLink_ is what the page works
 * with, appliedLink_ what was last loaded or written, storedLink_ what the document holds. Select,
 * Create and Clear change the first; ApplyLink then writes it and makes the three equal.
 * OnValidation sets the attached flag only when selected and stored agree. The page and the
 * selection dialog share one record set, so each use closes it for the next.
 */
#include "attach/action_opp_page.h"

#include <strings.h>

#include "attach/attach_identities.h"
#include "attach/attach_resource_ids.h"
#include "attach/field_text.h"
#include "attach/new_record.h"
#include "attach/select_record_dialog.h"
#include "common/currency_text.h"
#include "common/database_probe.h"
#include "common/dll/product_string.h"
#include "platform/com/creation.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/db_preferences.h"
#include "platform/win/controls.h"
#include "platform/win/file_search.h"
#include "platform/win/modal.h"

namespace {

using namespace attach_ctl;

// The host's messages this page filters, registered when the module loads.
OvPageMessages RegisterAttachPageMessages() {
  OvPageMessages m{};
  // RegisterWindowMessage gives equal strings the same id across the whole session, so these texts
  // must match the host's letter for letter.
  m.setPropertyPageModified = RegisterWindowMessage("OV Set Property Page Modified");
  m.docInfo = RegisterWindowMessage("OV Doc Info");
  m.validation = RegisterWindowMessage("OV Validation");
  m.flushDialogData = RegisterWindowMessage("OV Flush Dialog Data");
  m.disablePropertyPage = RegisterWindowMessage("OV Disable Property Page");
  return m;
}

const OvPageMessages kMessages = RegisterAttachPageMessages();

constexpr UINT kValueControls[] = {kType,   kSalesRep, kPhase,  kCloseDate,
                                   kStatus, kRevenue,  kRating, kDescription};
constexpr LONG kAttachedFlag = 0x10;
constexpr LONG kAskToAttachPreference = 125;

std::string DocumentText(IContactDocument* document, HRESULT (IContactDocument::*getter)(BSTR*)) {
  Bstr text;
  if (!document || FAILED((document->*getter)(text.Put()))) return {};
  return text.Str();
}

std::string ResultText(IHostContactResult* result, const char* field) {
  Variant value;
  const Bstr name(field);
  if (FAILED(result->GetField(name.Get(), &value)) || value.vt != VT_BSTR) return {};
  return value.Str();
}

// A preference text's leading number; 0 when it has none.
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

bool FileExists(const std::string& name) {
  WIN32_FIND_DATA found;
  HFINDFILE search = FindFirstFile(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

}  // namespace

CActionOppPage::CActionOppPage()
    : COVOlePropertyPage(ThisModuleInstance(), attach_res::kPageTemplate, attach_res::kPageCaption,
                         nullptr, 0) {}

CActionOppPage::~CActionOppPage() {
  if (font_) DeleteObject(font_);
}

BOOL CActionOppPage::GetClassID(CLSID* clsid) {
  if (!clsid) return FALSE;
  *clsid = attach_id::kPageClsid;
  return TRUE;
}

const OvPageMessages& CActionOppPage::FilteredMessages() const { return kMessages; }

std::string CActionOppPage::FormatGuidLiteral(const std::string& text) {
  // The leading :: picks the free function; without it the member would call itself without end.
  return ::FormatGuidLiteral(text);
}

std::string CActionOppPage::GetFieldString(const std::string& column) {
  return RecordFieldText(records_.Get(), column);
}

BOOL CActionOppPage::OnInitDialog() {
  FindContactDatabase();
  ComPtr<IHostRecordset> records;
  if (SUCCEEDED(CoCreateInstance(CLSID_HostRecordset, nullptr,
                                 CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                                 IHostRecordset::iid, records.PutVoid())) &&
      records) {
    records_ = records;
    isOdbc_ = strcasecmp(GetDatabaseType().c_str(), "ODBC") == 0 ? 1 : 0;
    // A failed probe names its database "Error": never usable, whatever
    // file may carry that name.
    const bool probeFailed = GetDatabaseType() == "Error";
    // An ODBC source needs no file on disk; any other database is usable only when its file is
    // found. If the record set cannot be created this line is not reached, usable_ stays 0 and
    // LoadPage disables the page.
    usable_ = !probeFailed && (isOdbc_ || FileExists(GetDatabaseName())) ? 1 : 0;
    databaseName_ = Bstr(GetDatabaseName());
    records_->SetODBC(isOdbc_ ? VARIANT_TRUE : VARIANT_FALSE);
    records_->SetDatabase(databaseName_.Get());
    records_->SetReadOnly(VARIANT_TRUE);
  }
  // Must precede the base call: an exchange run during it would otherwise see 0 and skip the load.
  firstExchange_ = 1;
  COVOlePropertyPage::OnInitDialog();
  return TRUE;
}

void CActionOppPage::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, int(kContactName), contactName_);
  DDX_Control(dx, int(kCompanyName), companyName_);
  DDX_Control(dx, int(kBranchName), branchName_);
  DDX_Control(dx, int(kType), type_);
  DDX_Control(dx, int(kSalesRep), salesRep_);
  DDX_Control(dx, int(kPhase), phase_);
  DDX_Control(dx, int(kCloseDate), closeDate_);
  DDX_Control(dx, int(kStatus), status_);
  DDX_Control(dx, int(kRevenue), revenue_);
  DDX_Control(dx, int(kRating), rating_);
  DDX_Control(dx, int(kDescription), description_);
  DDX_Control(dx, int(kSelect), selectButton_);
  DDX_Control(dx, int(kClear), clearButton_);
  DDX_Control(dx, int(kCreate), createButton_);
  // Saving, and any exchange after the first, must not load again, since that would replace the
  // user's current selection with the stored link.
  if (dx->m_bSaveAndValidate || !firstExchange_) return;
  LoadPage();
  firstExchange_ = 0;
}

IDispatch* CActionOppPage::SingleObject() {
  ULONG count = 0;
  IDispatch** objects = GetObjectArray(&count);
  return count == 1 && objects ? objects[0] : nullptr;
}

void CActionOppPage::LoadPage() {
  ComPtr<IDocumentData> data = QueryAs<IDocumentData>(SingleObject());
  if (!data) {
    if (!usable_) ShowSettingsMessage();
    SetBoldFont();
    ClearQuietly();
    DisablePage();
    return;
  }
  if (!usable_) {
    ShowSettingsMessage();
    SetBoldFont();
    ClearQuietly();
    DisablePage();
    return;
  }
  database_.Reset();
  data->GetContactDatabase(database_.Put());
  ComPtr<IContactDocument> document = QueryAs<IContactDocument>(SingleObject());
  contactGuid_ = DocumentText(document.Get(), &IContactDocument::GetContactGUID);
  documentGuid_ = DocumentText(document.Get(), &IContactDocument::GetGUID);
  storedLink_ = DocumentText(document.Get(), &IContactDocument::GetFollowUpGUID);
  ComPtr<IWorkSpace> workspace;
  ComPtr<IUser> user;
  if (database_ && SUCCEEDED(database_->GetWorkSpace(workspace.Put())) && workspace &&
      SUCCEEDED(workspace->GetCurrentUser(user.Put())) && user) {
    Bstr guid, groups;
    // A text that cannot be read stays empty, and HoldsRight grants nothing on an empty GUID or
    // group list; only records of type 2 need neither.
    if (SUCCEEDED(user->GetGUID(guid.Put()))) user_.guid = guid.Str();
    if (SUCCEEDED(user->GetGroups(groups.Put()))) user_.groupList = groups.Str();
  }
  SetBoldFont();
  // Opens the whole table only to learn whether it can be read and has a row. It is closed again
  // before ShowLinkedRecord opens the same record set with its own statement.
  const Bstr sql(std::string("SELECT * FROM ") + edition::kRecordTable);
  if (FAILED(records_->Open(sql.Get(), Variant::Missing()))) {
    ClearQuietly();
    // Comes after ClearQuietly, which blanks the contact line.
    SetText(kContactName, LoadModuleString(attach_res::kNoRecordLink));
    DisablePage();
    return;
  }
  VARIANT_BOOL eof = VARIANT_TRUE;
  records_->GetEOF(&eof);
  records_->Close();
  if (eof) {
    ClearQuietly();
    DisablePage();
    return;
  }
  if (!storedLink_.empty()) {
    // Both copies are set before the record is looked up. If that fails, ClearQuietly empties
    // selectedLink_ alone, and the difference from storedLink_ keeps the document's link and flag
    // as they are.
    appliedLink_ = selectedLink_ = storedLink_;
    if (!ShowLinkedRecord()) ClearQuietly();
  } else {
    ClearQuietly();
    Enable(kClear, false);
  }
}

void CActionOppPage::ShowSettingsMessage() {
  const Bstr caption = Bstr::Adopt(GetProductString(kShortProductNameKey));
  MessageBox(GetSafeHwnd(), LoadModuleString(attach_res::kSettingsMissing).c_str(),
             caption.Str().c_str(), MB_OK);
}

void CActionOppPage::SetBoldFont() {
  if (!font_) CreatePageFont(&font_, -13, 700);
  contactName_.SetFont(font_);
  companyName_.SetFont(font_);
  branchName_.SetFont(font_);
}

// Starts from the system's GUI font, with a fixed description when that cannot be read. A negative
// height, here -13, asks for a character height of 13 units; weight 700 is bold.
void CActionOppPage::CreatePageFont(HFONT* font, LONG height, LONG weight) {
  LOGFONT description;
  if (!GetObject(GetStockObject(DEFAULT_GUI_FONT), int(sizeof(LOGFONT)), &description)) {
    description = LOGFONT{};
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfPitchAndFamily = FF_SWISS;
    description.lfFaceName = "MS Sans Serif";
  }
  description.lfHeight = height;
  description.lfWeight = weight;
  *font = CreateFontIndirect(&description);
}

void CActionOppPage::SetText(UINT id, const std::string& text) {
  SetDlgItemText(GetSafeHwnd(), int(id), text.c_str());
}

void CActionOppPage::Enable(UINT id, bool on) {
  ::EnableWindow(::GetDlgItem(GetSafeHwnd(), int(id)), on ? TRUE : FALSE);
}

// Leaves the record set open on the found row so that GetFieldString can read it; ShowLinkedRecord
// closes it. eof starts as true, so the answer is not found unless GetEOF reports a row.
BOOL CActionOppPage::LoadLinkedRecord() {
  // A link that is no GUID literal never goes into SQL: nothing is found.
  if (!IsJetGuidLiteral(selectedLink_)) return FALSE;
  const Bstr sql(std::string("SELECT * FROM ") + edition::kRecordTable +
                 " WHERE GUID = " + selectedLink_);
  records_->Open(sql.Get(), Variant::Missing());
  VARIANT_BOOL eof = VARIANT_TRUE;
  records_->GetEOF(&eof);
  return eof == 0 ? TRUE : FALSE;
}

// Succeeds only when both the record and its contact are found: the record comes from the record
// set, the names from a contact query in the host's database. A record hidden by the view right
// still returns TRUE, so LoadPage does not clear its link.
BOOL CActionOppPage::ShowLinkedRecord() {
  ComPtr<IHostQuery> query;
  if (FAILED(CoCreateInstance(CLSID_HostQuery, nullptr, CLSCTX_INPROC_SERVER, IHostQuery::iid,
                              query.PutVoid())))
    query.Reset();
  BOOL found = FALSE;
  ComPtr<IHostContactResult> result;
  if (query && LoadLinkedRecord()) {
    // Replaces the contact held before, so the next Select opens on the contact of this record.
    linkContact_ = GetFieldString("ContactGUID");
    SHORT added = 0;
    if (IsJetGuidLiteral(linkContact_)) {
      const Bstr contact(linkContact_);
      query->AddContact(contact.Get(), &added);
      Variant byQuery;
      byQuery.vt = VT_DISPATCH;
      byQuery.pdispVal = query.Get();
      // Setting pdispVal by hand takes no reference, so the variant gets one of its own beside the
      // one query holds.
      query->AddRef();
      // A result without a row is no contact: the contact does not exist.
      VARIANT_BOOL end = VARIANT_TRUE;
      if (database_ && SUCCEEDED(database_->OpenResult(Variant::Missing(), byQuery, Variant(SHORT(4)),
                                                       result.Put())) &&
          result && SUCCEEDED(result->GetEnd(&end)) && end == 0)
        found = TRUE;
    }
  }
  if (found) {
    // A type stored as an integer arrives as decimal text: a stored 0 becomes "0", and the right
    // goes to the user whose GUID equals ViewUserGUID.
    const bool mayView = HoldsRight({GetFieldString("ViewSecType"), GetFieldString("ViewUserGUID"),
                                     GetFieldString("ViewGroupGUID")},
                                    user_);
    const bool mayEdit = HoldsRight({GetFieldString("EditSecType"), GetFieldString("EditUserGUID"),
                                     GetFieldString("EditGroupGUID")},
                                    user_);
    if (!mayView) {
      SetText(kContactName, attach_id::kPrivateContactText);
      SetText(kCompanyName, attach_id::kPrivateCompanyText);
      SetText(kBranchName, "");
      Enable(kClear, false);
      DisablePage();
    } else {
      // DisablePage turns Clear off too, and the later Enable(kClear, mayEdit) agrees with it, so
      // a viewer without the edit right gets the values but no working button.
      if (!mayEdit) DisablePage();
      SetText(kContactName, ResultText(result.Get(), "FirstName") + " " +
                                ResultText(result.Get(), "LastName"));
      SetText(kCompanyName, ResultText(result.Get(), "Company"));
      SetText(kBranchName, ResultText(result.Get(), "Branch"));
      VARIANT_BOOL eof = VARIANT_TRUE;
      records_->GetEOF(&eof);
      if (eof == 0) {
        SetText(kDescription, GetFieldString("Description"));
        SetText(kRating, GetFieldString("Rating"));
        SetText(kPhase, GetFieldString("Phase"));
        SetText(kRevenue, FormatCurrencyText(GetFieldString("Revenue")));
        SetText(kStatus, GetFieldString("Status"));
        SetText(kCloseDate, GetFieldString("ForecastCloseDate"));
        SetText(kSalesRep, GetFieldString("SalesRep"));
        SetText(kType, GetFieldString("OppType"));
        Enable(kClear, mayEdit);
      }
    }
  }
  result.Reset();
  query.Reset();
  if (records_) records_->Close();
  return found;
}

void CActionOppPage::ApplyLink() {
  ComPtr<IContactDocument> document = QueryAs<IContactDocument>(SingleObject());
  if (!document) return;
  // Nothing was linked and nothing is chosen, so the document is not written. An empty selection
  // over a non-empty applied link does go through and detaches the document.
  if (appliedLink_.empty() && selectedLink_.empty()) return;
  const Bstr link(selectedLink_);
  document->SetFollowUpGUID(link.Get());
  storedLink_ = appliedLink_ = selectedLink_;
}

void CActionOppPage::ClearQuietly() {
  // While this is set, OnClear resets the display without reaching ApplyLink; otherwise a failed
  // load would erase the link in the document.
  clearing_ = 1;
  OnClear();
  clearing_ = 0;
}

void CActionOppPage::OnClear() {
  // Goes back to the document's own contact, so a later Select does not start from the detached
  // record's contact.
  linkContact_ = contactGuid_;
  selectedLink_.clear();
  SetText(kContactName, "");
  SetText(kBranchName, "");
  SetText(kCompanyName, LoadModuleString(attach_res::kNoRecordAttached));
  for (UINT id : kValueControls) SetText(id, "");
  Enable(kClear, false);
  // selectedLink_ is empty by now, so the comparison asks whether a link had been applied; a
  // second Clear writes nothing.
  if (!clearing_ && selectedLink_ != appliedLink_ && usable_) ApplyLink();
}

// Runs the dialog on the page's own record set and database, then takes over contact and link
// together. Cancel or an unchanged link leaves both as they were, even if another contact was
// looked at.
void CActionOppPage::OnSelect() {
  CSelectRecordDlg dialog;
  dialog.m_document = SingleObject();
  dialog.m_records = records_.Get();
  dialog.m_database = database_.Get();
  dialog.m_contactGuid = linkContact_;
  dialog.m_selectedGuid = selectedLink_;
  dialog.m_user = user_;
  if (dialog.DoModal() != IDOK || dialog.m_selectedGuid == selectedLink_) return;
  linkContact_ = dialog.m_contactGuid;
  selectedLink_ = dialog.m_selectedGuid;
  ShowLinkedRecord();
  if (selectedLink_ != appliedLink_ && usable_) ApplyLink();
}

void CActionOppPage::OnCreateNew() {
  // Bound afresh for every click; only AddNewDocument is looked up.
  const std::string created = AddNewRecordDocument();
  if (created.empty()) return;
  selectedLink_ = created;
  ShowLinkedRecord();
  if (selectedLink_ != appliedLink_ && usable_) ApplyLink();
}

// Offers to attach a document that has no link while the page is not visible and the query finds
// no entry for it, then brings the flag in line. Declining the question still validates; only a
// query that cannot be made or run returns FALSE.
BOOL CActionOppPage::OnValidation() {
  ComPtr<IContactDocument> document = QueryAs<IContactDocument>(SingleObject());
  if (!document) return TRUE;
  if (usable_ && selectedLink_.empty() && !IsWindowVisible()) {
    ComPtr<IHostQuery> query;
    if (FAILED(CoCreateInstance(CLSID_HostQuery, nullptr, CLSCTX_INPROC_SERVER, IHostQuery::iid,
                                query.PutVoid())) ||
        !query)
      return FALSE;
    const Bstr guid(documentGuid_);
    query->SetDocumentGUID(guid.Get());
    ComPtr<IHostContactResult> result;
    if (!database_ ||
        FAILED(database_->FindDocument(query.Get(), Variant::Missing(), Variant::Missing(),
                                       result.Put())) ||
        !result)
      return FALSE;
    VARIANT_BOOL end = 0;
    result->GetEnd(&end);
    if (end == VARIANT_TRUE) {
      bool ask = true;
      ComPtr<IPrefHelper> preferences;
      if (SUCCEEDED(database_->GetPrefHelper(preferences.Put())) && preferences) {
        std::string text;
        TLX_GetDBPrefData(user_.guid, database_.Get(), kAskToAttachPreference, 0, 0, 0, &text,
                          preferences.Get(), nullptr);
        // Without a helper ask stays true. With one, an empty text or a leading 0 silences the
        // question: "1 x" gives 1 and asks, "no" gives 0 and does not.
        ask = !text.empty() && LeadingNumber(text) != 0;
      }
      if (ask && MessageBox(GetSafeHwnd(), LoadModuleString(attach_res::kAttachQuestion).c_str(),
                            LoadModuleString(attach_res::kQuestionCaption).c_str(),
                            MB_YESNO | MB_ICONINFORMATION) == IDYES)
        OnSelect();
    }
  }
  // The flag follows the link only while the page could load it: after a
  // failed load the document keeps its link, and so its flag.
  if (usable_ && records_ && selectedLink_ == storedLink_) {
    LONG flags = 0;
    document->GetFlags(&flags);
    // Changes only its own bit: 0x03 becomes 0x13 with a link, and 0x13 becomes 0x03 without one.
    // A link chosen through the question above has already reached storedLink_ by way of
    // ApplyLink.
    flags = selectedLink_.empty() ? (flags & ~kAttachedFlag) : (flags | kAttachedFlag);
    document->SetFlags(flags);
  }
  return TRUE;
}

void CActionOppPage::DisablePage() {
  Enable(kSelect, false);
  Enable(kClear, false);
  Enable(kCreate, false);
}

BOOL CActionOppPage::OnCommand(WPARAM wp, LPARAM lp) {
  if (HIWORD(wp) == BN_CLICKED) {
    switch (LOWORD(wp)) {
      case kSelect:
        OnSelect();
        return TRUE;
      case kClear:
        OnClear();
        return TRUE;
      case kCreate:
        OnCreateNew();
        return TRUE;
      default:
        break;
    }
  }
  return COVOlePropertyPage::OnCommand(wp, lp);
}
