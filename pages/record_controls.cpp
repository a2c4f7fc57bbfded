// Which control of the record page shows which field of the block, in the
// order the page exchanges them.
#include <array>

#include "pages/page_resource_ids.h"
#include "pages/record_page.h"
#include "platform/win/controls.h"

namespace {

enum class Exchange {
  kText,       // edits, statics and the date combos' texts
  kComboText,  // the selected or typed text of a combo box
  kCheck,      // the check state
};

bool IsDropDownList(HWND control) {
  return (DWORD(GetWindowLong(control, GWL_STYLE)) & kComboTypeMask) == CBS_DROPDOWNLIST;
}

// A pick list can show only the values its list holds. One that shows no
// selection (its list lacks the field's value, or is not filled yet) leaves
// the field as it was: reading its empty text back would blank the column.
void ExchangeComboText(CDataExchange* dx, int id, std::string& field) {
  if (dx->m_bSaveAndValidate) {
    HWND control = dx->PrepareCtrl(id);
    if (control && IsDropDownList(control) && SendMessage(control, CB_GETCURSEL, 0, 0) == CB_ERR)
      return;
  }
  DDX_CBString(dx, id, field);
}

struct ControlField {
  UINT id;
  Exchange kind;
  std::string RecordData::*text;
  int RecordData::*flag;
};

constexpr ControlField Text(UINT id, std::string RecordData::*field) {
  return {id, Exchange::kText, field, nullptr};
}
constexpr ControlField Combo(UINT id, std::string RecordData::*field) {
  return {id, Exchange::kComboText, field, nullptr};
}
constexpr ControlField Check(UINT id, int RecordData::*field) {
  return {id, Exchange::kCheck, nullptr, field};
}

using namespace record_ctl;
using D = RecordData;

#if defined(EDITION_KVR)
constexpr std::array kControlFields = {
    Combo(kType, &D::ProductType),
    Combo(kDescription, &D::Description),
    Combo(kPhase, &D::Phase),
    Text(kActualCloseDate, &D::ActualCloseDate),
    Combo(kStatus, &D::Status),
    Text(kRevenue, &D::Revenue),
    Check(kIncludeInRollup, &D::IncludeInRollupBOOL),
    Text(kCreateUid, &D::RecCreateUID),
    Text(kUpdateUid, &D::RecUpdUID),
    Text(kCreateDate, &D::RecCreateDate),
    Text(kUpdateDate, &D::RecUpdDate),
    Text(kContact, &D::Contact),
    Text(kSalesRep, &D::SalesRep),
    Text(kContractNum, &D::ContractNum),
    Text(kReceivedAmount, &D::ReceivedAmount),
    Text(kInvoiceAmount, &D::InvoiceAmount),
    Text(kReceivableAmount, &D::ReceivableAmount),
    Text(kPurchaseCost, &D::PurchaseCost),
    Text(kOtherCost, &D::OtherCost),
    Text(kInsideBranch, &D::InsideBranch),
    Text(kIndustry, &D::Industry),
    Text(kCloseDate, &D::ContractCloseDate),
    Text(kContractDate, &D::ContractDate),
    Text(kComment, &D::Comment),
};
#else
constexpr std::array kControlFields = {
    Combo(kType, &D::OppType),
    Combo(kDescription, &D::Description),
    Combo(kPhase, &D::Phase),
    Text(kCloseDate, &D::ForecastCloseDate),
    Text(kActualCloseDate, &D::ActualCloseDate),
    Combo(kStatus, &D::Status),
    Combo(kReason, &D::Reason),
    Text(kProbability, &D::ProbWin),
    Text(kForecast, &D::Forecast),
    Text(kRevenue, &D::Revenue),
    Combo(kRating, &D::Rating),
    Check(kIncludeInRollup, &D::IncludeInRollupBOOL),
    Text(kCreateUid, &D::RecCreateUID),
    Text(kUpdateUid, &D::RecUpdUID),
    Text(kCreateDate, &D::RecCreateDate),
    Text(kUpdateDate, &D::RecUpdDate),
    Text(kContact, &D::Contact),
    Text(kSalesRep, &D::SalesRep),
};
#endif

}  // namespace

void RECORD_PAGE_CLASS::ExchangeControls(CDataExchange* dx) {
  // The date combos are the platform's date boxes before their texts move.
  DDX_Control(dx, int(kCloseDate), closeDateBox_);
  DDX_Control(dx, int(kActualCloseDate), actualCloseDateBox_);
#if defined(EDITION_KVR)
  DDX_Control(dx, int(kContractDate), contractDateBox_);
#endif
  for (const ControlField& control : kControlFields) {
    const int id = int(control.id);
    switch (control.kind) {
      case Exchange::kText:
        DDX_Text(dx, id, data_.*control.text);
        break;
      case Exchange::kComboText:
        ExchangeComboText(dx, id, data_.*control.text);
        break;
      case Exchange::kCheck:
        DDX_Check(dx, id, data_.*control.flag);
        break;
    }
  }
}
