// Loading the list: the query built from the list's columns and the mode,
// run on the contact set's database, its rows collected once each by their
// record GUID and put into the list as they come, with the totals in the
// totals box.
#include "common/ascii_text.h"
#include "common/sql_literal.h"
#include "platform/com/creation.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/string_array.h"
#include "platform/win/heap.h"
#include "platform/win/message_loop.h"
#include "platform/win/modal.h"
#include "zone/host_queries.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"
#include "zone/zone_text.h"

namespace {

constexpr SHORT kFieldPart = 4;
constexpr const char* kGuidField = "GUID";

// A field name as it stands after "KVR_Data." in the select list: a plain
// name as it is, any other in square brackets; empty for one that cannot be
// written safely (empty, or holding "]"), which is then not selected.
std::string SelectableField(const std::string& field) {
  if (field.empty() || field.find(']') != std::string::npos) return {};
  for (unsigned char c : field) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c >= 0x80;
    if (!plain) return "[" + field + "]";
  }
  return field;
}

}  // namespace

void ZoneCtrl::LoadList() {
  // A loading dispatches no messages, so none can start another; should
  // one be asked for meanwhile all the same, it is the same loading.
  if (loading_) return;
  loading_ = true;
  ModuleStateScope module(ThisModuleInstance());
  BeginWaitCursor();
  loadStart_ = GetTickCount();
  // Every loading starts uncancelled and with no company walked yet.
  cancelled_ = false;
  companiesVisited_.clear();

  if (contactGuid_.empty()) {
    if (list_) list_->ClearList();
  } else {
    ComPtr<IHostCollection> collection;
    CoCreateInstance(CLSID_HostCollection, nullptr, CLSCTX_INPROC_SERVER, IHostCollection::iid,
                     collection.PutVoid());
    if (list_) {
      list_->ClearList();
      list_->UpdateWindow();
      list_->SetScreenUpdate(FALSE);
      SetListAutoSort(false);
    }
    for (CY& total : totals_) total.int64 = 0;

    ComPtr<IHostContactResult> result = OpenListResult(contactDatabase_.Get());
    ComPtr<IStringArray> columns;
    if (collection && result && list_ && SUCCEEDED(list_->GetListColumns(columns.Put())) &&
        columns) {
      std::vector<std::string> fields;
      const std::string selectList = BuildSelectList(columns.Get(), &fields);
      std::string condition;
      // Without the condition of the mode nothing is asked at all.
      if (BuildCondition(&condition)) {
        RunListQuery(result.Get(), BuildWhereClause(condition, filterText_, selectList),
                     collection.Get(), fields, selectList);
      }
    }
    ReselectRecord();
  }

  if (totalsBox_) ::SetWindowText(totalsBox_, TotalsText().c_str());
  if (list_) {
    SetListAutoSort(true);
    list_->SetScreenUpdate(TRUE);
    list_->FreeExtra();
  }
  // What the load freed (the collection's copies of the rows, the result's
  // pages, the scratch of each row and of the sort) goes back to the system:
  // the list keeps only its rows.
  HeapCompact(GetProcessHeap(), 0);
  CloseProgressDialog();
  reloadPending_ = false;
  EndWaitCursor();
  loading_ = false;
}

std::string ZoneCtrl::BuildSelectList(IStringArray* columns,
                                      std::vector<std::string>* fields) const {
  const std::string prefix = std::string(", ") + edition::kRecordTable + ".";
  std::string select = "SELECT Contacts.ConGUID";
  bool hasGuid = false;
  std::array<bool, edition::kMoneyColumns.size()> hasMoney{};
  _QStringArrayDual array(columns);
  const SHORT count = array.Count();
  for (LONG i = 1; i <= count; ++i) {
    const std::string field = array.GetPart(SHORT(i), kFieldPart);
    fields->push_back(field);
    const std::string selectable = SelectableField(field);
    if (selectable.empty()) continue;
    select += prefix + selectable;
    hasGuid = hasGuid || EqualsIgnoringAsciiCase(field, kGuidField);
    for (size_t m = 0; m < hasMoney.size(); ++m)
      hasMoney[m] = hasMoney[m] || EqualsIgnoringAsciiCase(field, edition::kMoneyColumns[m]);
  }
  // The key and every amount the totals sum are always selected, once.
  if (!hasGuid) select += prefix + kGuidField;
  for (size_t m = 0; m < hasMoney.size(); ++m)
    if (!hasMoney[m]) select += prefix + std::string(edition::kMoneyColumns[m]);
  return select;
}

bool ZoneCtrl::BuildCondition(std::string* condition) const {
  const std::string table = edition::kRecordTable;
  *condition = "Contacts.ConGUID = " + table + ".ContactGUID";
  if (viewAll_) return true;
  std::string guid;
  if (ownRecords_) {
    // A workspace that gave no user leaves nothing to list.
    if (!SqlGuidLiteral(userGuid_, &guid)) return false;
    *condition += " AND " + table + ".UserGUID = " + guid + " AND EntityType >= 0";
  } else {
    if (!SqlGuidLiteral(contactGuid_, &guid)) return false;
    *condition += " AND Contacts.ConGUID = " + guid;
  }
  return true;
}

void ZoneCtrl::RunListQuery(IHostContactResult* result, const std::string& sql,
                            IHostCollection* collection, std::span<const std::string> columnFields,
                            const std::string& selectList) {
  ComPtr<IHostQuery> query = CreateHostQueryObject();
  if (!query || FAILED(query->SetSQL(Bstr(sql).Get()))) {
    queryFailed_ = true;
    return;
  }
  if (FAILED(result->Run(query.Get()))) {
    queryFailed_ = true;
    ShowTableMissing();
    return;
  }
  FillListFromRecordset(result, collection, columnFields);
  if (!ownRecords_ && !viewAll_ && rollUp_)
    RollUpCurrentCompany(selectList, collection, columnFields);
}

void ZoneCtrl::ShowTableMissing() {
  // Once per control; every later failure is silent.
  if (tableMissingShown_) return;
  tableMissingShown_ = true;
  const std::string text = FormatWithText(LoadModuleString(zone_res::kTableMissing), databaseName_);
  MessageBox(nullptr, text.c_str(), kZoneModuleTitle, MB_OK | MB_TASKMODAL | MB_ICONEXCLAMATION);
}

void ZoneCtrl::ReselectRecord() {
  if (guidToReselect_.empty() || !list_) return;
  list_->SetIndex(list_->SearchField(kGuidField, guidToReselect_, 0));
  guidToReselect_.clear();
}

void ZoneCtrl::SetListAutoSort(bool on) {
  list_->SetAutoSort(on);
  if (!list_->HasWindow()) return;
  if (on && list_->HasSortColumn()) list_->SetListSort(list_->SortColumn(), 0);
  list_->Invalidate();
}

CY ZoneCtrl::Total(std::string_view column) const {
  for (size_t m = 0; m < edition::kMoneyColumns.size(); ++m)
    if (EqualsIgnoringAsciiCase(edition::kMoneyColumns[m], column)) return totals_[m];
  return CY{};
}
