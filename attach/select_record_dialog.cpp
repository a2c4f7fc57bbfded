/*
 * Lets the user pick a record of one contact in a modal dialog and hands the choice back in
 * m_selectedGuid and m_contactGuid. OnInitDialog builds the list control and FillRecordList loads
 * it, running again after another contact is chosen or a record is created. Rows pass the view
 * right twice, in the SQL text and in HoldsRight, and each keeps its GUID as data, from which OnOK
 * takes the choice. The record set comes from the caller and is closed after each fill.
 */
#include "attach/select_record_dialog.h"

#include <vector>

#include "attach/attach_resource_ids.h"
#include "attach/field_text.h"
#include "attach/new_record.h"
#include "common/edition.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/pickers.h"
#include "platform/tlx/string_array.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"

namespace {

using namespace select_ctl;

// The notification code -3 as the unsigned value NMHDR carries.
constexpr UINT kDoubleClick = UINT(-3);
// A condition no row meets: the view right of nobody.
constexpr const char* kNoRows = " (1 = 2) ";

// The columns after the hidden key: width, title, flag-and-key text.
struct ColumnSpec {
  int width;
  const char* title;
  const char* flagsAndKey;
};
// Must pair one for one with kRowFields, because a row is positional text. With width, title and
// the rest joined, the first entry reads "20|描述|LaZF  |Description".
constexpr ColumnSpec kColumns[] = {
    {20, "描述", "|LaZF  |Description"},    {20, "类型", "|LaZF  |OppType"},
    {10, "状态", "|LaZF  |Status"},         {10, "评级", "|LaZF  |Rating"},
    {30, "阶段", "|LaZF  |Phase"},          {20, "销售代表", "|LaZF  |SalesRep"},
    {15, "预计结束日期", "|LAZF  |CloseDate"}, {15, "潜在销售额", "|LaZF  |Potential"},
};
// The fields a row shows after its GUID, in column order.
constexpr const char* kRowFields[] = {"Description", "OppType", "Status",
                                      "Rating",      "Phase",   "SalesRep",
                                      "ForecastCloseDate", "Revenue"};

// A column the listing reads on every row, its name made once.
struct ListedField {
  std::string column;
  Variant name;
  // name is made from the member column, and members initialise in declaration order, so column
  // must stay declared first.
  explicit ListedField(const char* c) : column(c), name(column) {}
  std::string Read(IHostRecordset* records) const {
    return RecordFieldText(records, column, name);
  }
  void AppendTo(IHostRecordset* records, std::string* row) const {
    AppendRecordFieldText(records, column, name, row);
  }
};

}  // namespace

CSelectRecordDlg::CSelectRecordDlg() : CShadeTBDlg(attach_res::kSelectTemplate, nullptr) {}

CSelectRecordDlg::~CSelectRecordDlg() {
  if (list_) list_->DestroyWindow();
}

void CSelectRecordDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, int(kContactName), contactName_);
  DDX_Control(dx, int(kListArea), listArea_);
}

BOOL CSelectRecordDlg::OnInitDialog() {
  // Kept so WriteContactEntry can tell whether the user moved to another contact.
  openedContact_ = m_contactGuid;
  CShadeTBDlg::OnInitDialog();
  BeginWaitCursor();
  CreateRecordList();
  FillRecordList();
  EndWaitCursor();
  return TRUE;
}

void CSelectRecordDlg::SetRecordListColumns(IStringArray* specs) {
  _QStringArrayDual array(specs);
  // The hidden key takes the first column, matching the GUID that starts each row's text.
  array.AddItem("0||   FH |OppGUID");
  for (const ColumnSpec& c : kColumns)
    array.AddItem(std::to_string(c.width) + "|" + c.title + c.flagsAndKey);
}

BOOL CSelectRecordDlg::CreateRecordList() {
  _QStringArrayDual specs;
  if (!specs.CreateDispatch() || !specs.Init()) ThrowMemoryException();
  auto list = std::make_unique<CQObjList>();
  SetRecordListColumns(specs.GetInterface());
  RECT area{}, create{};
  listArea_.GetWindowRect(&area);
  ::GetWindowRect(::GetDlgItem(GetSafeHwnd(), int(kCreate)), &create);
  // The platform gives a control's rectangle in its dialog's client area.
  list->SetAutoSort(false);
  // Spans from the placeholder's left edge to the Create button's right edge and starts 10 units
  // below that button: a button bottom of 40 puts the top at 50.
  const RECT rect{area.left, create.bottom + 10, create.right, area.bottom};
  // list_ is set only after this succeeds, so later methods can take a null list_ to mean there is
  // no list.
  if (!list->Create(GetSafeHwnd(), kList, rect)) return FALSE;
  list->SetListColumns(specs.GetInterface());
  list_ = std::move(list);
  return TRUE;
}

// Builds the view right as SQL. Each failure answers with the condition no row meets, so a user
// who cannot be identified gets an empty list and not an unfiltered one.
std::string CSelectRecordDlg::BuildSecurityClause(IWorkSpace* workspace, const std::string& table) {
  ComPtr<IUser> user;
  if (!workspace || FAILED(workspace->GetCurrentUser(user.Put())) || !user) return kNoRows;
  Bstr guid;
  if (FAILED(user->GetGUID(guid.Put())) || guid.Str().empty()) return kNoRows;
  const std::string userGuid = guid.Str();
  // Only a GUID literal goes into the statement.
  if (!IsJetGuidLiteral(userGuid)) return kNoRows;
  ComPtr<IUserDatabase> users;
  if (FAILED(workspace->GetUserDatabase(users.Put())) || !users) return kNoRows;
  Bstr groups;
  if (FAILED(users->GetGroupListSQL(groups.Put()))) return kNoRows;
  // An empty group list is asked for again after naming the user to the user database; if it is
  // still empty, the user counts as having no groups.
  if (groups.Str().empty()) {
    if (FAILED(users->SetUser(guid.Get()))) return kNoRows;
    groups = Bstr();
    if (FAILED(users->GetGroupListSQL(groups.Put()))) return kNoRows;
  }
  const std::string& t = table;
  // A user without groups: "IN ()" is refused by the engine, so the group
  // term is written as one no row meets.
  const std::string groupTerm = groups.Str().empty()
                                    ? " AND NOT (" + t + ".ViewSecType = 1 AND 1 = 2)"
                                    : " AND NOT (" + t + ".ViewSecType = 1 AND " + t +
                                          ".ViewGroupGUID IN " + groups.Str() + ")";
  // By De Morgan this keeps a row when its type is 2, or 0 with this user's GUID, or 1 with a
  // group from the list, which are the cases HoldsRight grants.
  return "NOT ((" + t + ".ViewSecType <> 2) AND NOT (" + t + ".ViewSecType = 0 AND " + t +
         ".ViewUserGUID =" + userGuid + ")" + groupTerm + ")";
}

std::string CSelectRecordDlg::GetContactName() {
  if (!m_database) return {};
  const Bstr guid(m_contactGuid);
  Bstr name;
  if (FAILED(m_database->GetContactDisplayName(guid.Get(), 0, -1, -1, name.Put()))) return {};
  return name.Str();
}

void CSelectRecordDlg::FillRecordList() {
  // No list (it could not be made) or no contact: nothing to list.
  if (!list_) return;
  if (m_contactGuid.empty() || !m_records || !m_database || !IsJetGuidLiteral(m_contactGuid)) {
    list_->SetScreenUpdate(TRUE);
    return;
  }
  ComPtr<IWorkSpace> workspace;
  m_database->GetWorkSpace(workspace.Put());
  const std::string table = edition::kRecordTable;
  const Bstr sql("SELECT * FROM " + table + " WHERE (ContactGUID = " + m_contactGuid + ") AND (" +
                 BuildSecurityClause(workspace.Get(), table) + ")");
  if (FAILED(m_records->Open(sql.Get(), Variant::Missing()))) {
    contactName_.SetWindowText(GetContactName());
    list_->SetScreenUpdate(TRUE);
    return;
  }
  workspace.Reset();
  // Drawing is off while the rows change, so the end of the method must turn it on again.
  list_->SetScreenUpdate(FALSE);
  list_->ClearList();
  VARIANT_BOOL eof = VARIANT_TRUE;
  m_records->GetEOF(&eof);
  if (eof == 0) {
    list_->SetAutoSort(false);
    const ListedField guidField("GUID"), viewType("ViewSecType"), viewUser("ViewUserGUID"),
        viewGroup("ViewGroupGUID");
    std::vector<ListedField> rowFields;
    for (const char* field : kRowFields) rowFields.emplace_back(field);
    for (; eof == 0; m_records->GetEOF(&eof)) {
      const std::string guid = guidField.Read(m_records);
      if (HoldsRight({viewType.Read(m_records), viewUser.Read(m_records), viewGroup.Read(m_records)},
                     m_user)) {
        std::string row;
        row.reserve(256);  // a row's text, grown once
        row += guid;
        for (const ListedField& field : rowFields) {
          row += '|';
          field.AppendTo(m_records, &row);
        }
        const int added = list_->AddString(row);
        list_->SetData(added, guid);
      }
      // Runs for rows the right filters out as well; skipping it there would read the same row for
      // ever.
      m_records->MoveNext();
    }
    list_->SetAutoSort(true);
    // A refill keeps the column the list is already sorted by.
    if (list_->HasSortColumn()) list_->SetListSort(list_->SortColumn(), 0);
    // The row to select is found by its GUID once the list is sorted.
    int selected = -1;
    for (int row = 0; row < list_->GetRowCount() && selected < 0; ++row)
      if (!m_selectedGuid.empty() && list_->GetData(row) == m_selectedGuid) selected = row;
    list_->SetIndex(selected);
  }
  contactName_.SetWindowText(GetContactName());
  m_records->Close();
  list_->SetScreenUpdate(TRUE);
}

void CSelectRecordDlg::OnOK() {
  // Without a list there is nothing to choose: as Cancel.
  if (!list_) {
    EndDialog(IDCANCEL);
    return;
  }
  const std::string data = list_->GetData(list_->GetCurrentRow());
  const std::string given = m_selectedGuid;
  // With no GUID under the current row the given link stays, and the page, seeing it unchanged,
  // does nothing.
  if (!data.empty()) m_selectedGuid = data;
  if (m_selectedGuid != given) WriteContactEntry();
  EndDialog(IDOK);
}

// Moves the document to the newly chosen contact, but only when it holds exactly one, so with
// several none is overwritten. The single entry is fetched as item 1.
void CSelectRecordDlg::WriteContactEntry() {
  if (m_contactGuid == openedContact_ || !m_document) return;
  ComPtr<IContactDocument> document = QueryAs<IContactDocument>(m_document);
  ComPtr<IHostCollection> contacts;
  if (!document || FAILED(document->GetContactCollection(contacts.Put())) || !contacts) return;
  SHORT count = 0;
  if (FAILED(contacts->Count(&count)) || count != 1) return;
  Variant item;
  if (FAILED(contacts->Item(Variant(LONG(1)), &item))) return;
  ComPtr<IDocumentContact> entry = QueryAs<IDocumentContact>(item.Unknown());
  if (!entry) return;
  const Bstr guid(m_contactGuid);
  entry->SetContactGUID(guid.Get());
}

BOOL CSelectRecordDlg::OnNotify(WPARAM /*wp*/, LPARAM lp, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lp);
  // A double click in the list acts as OK on the current row.
  if (header && header->code == kDoubleClick && header->idFrom == kList) OnOK();
  if (result) *result = TRUE;
  return TRUE;
}

BOOL CSelectRecordDlg::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NOTIFY) {
    LRESULT result = 0;
    return OnNotify(wp, lp, &result);
  }
  return CShadeTBDlg::OnDialogMessage(msg, wp, lp);
}

void CSelectRecordDlg::OnChooseContact() {
  std::string chosen;
  SHORT picked = -1;
  TLX_GetContact(m_document, chosen, 0, &picked);
  if (picked != 1) return;
  m_contactGuid = chosen;
  FillRecordList();
}

void CSelectRecordDlg::OnCreateNew() {
  // The new record is not selected here; it is listed only if it belongs to the current contact
  // and the user may view it.
  if (!AddNewRecordDocument().empty()) FillRecordList();
}

BOOL CSelectRecordDlg::OnCommand(WPARAM wp, LPARAM lp) {
  if (HIWORD(wp) == BN_CLICKED) {
    if (LOWORD(wp) == kPickContact) {
      OnChooseContact();
      return TRUE;
    }
    if (LOWORD(wp) == kCreate) {
      OnCreateNew();
      return TRUE;
    }
  }
  return CShadeTBDlg::OnCommand(wp, lp);
}
