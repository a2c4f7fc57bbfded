#include "reports/sales_rep_picker_dialog.h"

#include "platform/com/bstr.h"
#include "platform/win/controls.h"
#include "reports/host_records.h"
#include "reports/report_resource_ids.h"
#include "reports/sales_rep_lookup.h"

namespace {

std::string ItemText(HWND list, LRESULT index) {
  const LRESULT length = ::SendMessage(list, LB_GETTEXTLEN, WPARAM(index), 0);
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  ::SendMessage(list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(size_t(length));
  return text;
}

}  // namespace

CSalesRepPickerDlg::CSalesRepPickerDlg()
    : CShadeTBDlg(report_res::kSalesRepPickerTemplate, nullptr) {}

HWND CSalesRepPickerDlg::List() const {
  return ::GetDlgItem(GetSafeHwnd(), int(picker_ctl::kSalesReps));
}

BOOL CSalesRepPickerDlg::OnInitDialog() {
  CShadeTBDlg::OnInitDialog();
  HWND list = List();
  ::SendMessage(list, LB_RESETCONTENT, 0, 0);
  ComPtr<IHostRecordset> records = CreateReportRecordset();
  if (!records) return TRUE;
  ReadRepGuids(records.Get());
  // Each representative by name; the sorted list may hold one name twice,
  // each item standing for its own GUID by its data.
  for (size_t i = 0; i < m_repGuids.size(); ++i) {
    records->Close();
    std::string name;
    ReadSalesRepName(records.Get(), m_repGuids[i], &name);
    const LRESULT item =
        ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    if (item >= 0) ::SendMessage(list, LB_SETITEMDATA, WPARAM(item), LPARAM(i));
  }
  records->Close();
  return TRUE;
}

void CSalesRepPickerDlg::ReadRepGuids(IHostRecordset* records) {
  HWND list = List();
  const Bstr sql("SELECT UserGUID FROM Plx_Data");
  if (SUCCEEDED(records->Open(sql.Get(), Variant::Missing()))) {
    // The list box gathers the distinct texts (its exact search ignores
    // letter case) and sorts them.
    VARIANT_BOOL eof = VARIANT_TRUE;
    do {
      const std::string guid = GetFieldText(records, "UserGUID");
      // Only a GUID literal can be looked up and later put into a report's
      // query; any other text names no user.
      if (IsSalesRepGuid(guid) && ::SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1),
                                                reinterpret_cast<LPARAM>(guid.c_str())) == LB_ERR)
        ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(guid.c_str()));
      records->MoveNext();
      eof = VARIANT_TRUE;
      records->GetEOF(&eof);
    } while (eof == 0);
  }
  const LRESULT count = ::SendMessage(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) m_repGuids.push_back(ItemText(list, i));
  ::SendMessage(list, LB_RESETCONTENT, 0, 0);
}

void CSalesRepPickerDlg::OnOK() {
  m_chosenGuids.clear();
  HWND list = List();
  if (::SendMessage(list, LB_GETSELCOUNT, 0, 0) > 0) {
    int items[kMostChosen] = {};
    const LRESULT n =
        ::SendMessage(list, LB_GETSELITEMS, WPARAM(kMostChosen), reinterpret_cast<LPARAM>(items));
    for (LRESULT i = 0; i < n; ++i) {
      const LRESULT at = ::SendMessage(list, LB_GETITEMDATA, WPARAM(items[i]), 0);
      if (at >= 0 && size_t(at) < m_repGuids.size())
        m_chosenGuids.push_back(m_repGuids[size_t(at)]);
    }
  }
  CShadeTBDlg::OnOK();
}
