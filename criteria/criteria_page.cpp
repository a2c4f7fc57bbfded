/*
 * Carries criteria between a property-page dialog and the criteria object behind it.
 * DoDataExchange works in both directions: loading puts the object's values into the controls, and
 * saving writes the controls back. The three list boxes open with little in them and are filled
 * from the object's pick lists by FillCombo, with `filled_` recording which are done until the
 * dialog is destroyed. OnCommand turns control notices into fills, date template handling and the
 * modified flag. `exchanging_` keeps an exchange's own text changes from counting as edits.
 */
#include "criteria/criteria_page.h"

#include <algorithm>

#include "common/ascii_text.h"
#include "criteria/criteria_resource_ids.h"
#include "criteria/out_string.h"
#include "platform/com/creation.h"
#include "platform/host/host_interfaces.h"
#include "platform/mfc/module_state.h"
#include "platform/mfc/property_exchange.h"
#include "platform/tlx/date_template.h"
#include "platform/tlx/page_fields.h"
#include "platform/tlx/pickers.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"

namespace {

using namespace criteria_ctl;

// Both arrays follow the order of the `Box` enum, because one box number indexes them together
// with `boxes_`, `texts_`, `index_` and `filled_`.
constexpr UINT kBoxIds[] = {kType, kStatus, kPhase};
constexpr UINT kTextIds[] = {kTypeText, kStatusText, kPhaseText};
// The longest type, status or phase text the page takes.
constexpr int kMaxListText = 64;

// The module's last control for tabbing: the second date, once it had the
// focus.
HWND lastTabControl = nullptr;

std::string TrimLeft(std::string text) {
  const size_t at = text.find_first_not_of(" \t\r\n");
  return at == std::string::npos ? std::string() : text.substr(at);
}

std::string Trim(std::string text) {
  text = TrimLeft(std::move(text));
  const size_t end = text.find_last_not_of(" \t\r\n");
  // `end` is a position, so the length is one more: "5/1 " has its last non-blank at 2 and keeps 3
  // characters.
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string ComboItemText(HWND box, int index) {
  const LRESULT length = SendMessage(box, CB_GETLBTEXTLEN, WPARAM(index), 0);
  // CB_ERR is negative, so an index outside the box gives an empty text instead of a huge buffer
  // size.
  if (length < 0) return "";
  // The extra character takes the terminating null that CB_GETLBTEXT writes; the resize below
  // drops it again.
  std::string text(size_t(length) + 1, '\0');
  SendMessage(box, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(size_t(length));
  return text;
}

// Ties the wait cursor to a scope so that each early return in FillCombo ends it. It can't be
// copied, since a copy would end the same wait twice.
class WaitCursor {
 public:
  explicit WaitCursor(bool on) : on_(on) {
    if (on_) BeginWaitCursor();
  }
  ~WaitCursor() {
    if (on_) EndWaitCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool on_;
};

}  // namespace

CRITERIA_PAGE_CLASS::CRITERIA_PAGE_CLASS()
    : COlePropertyPage(ThisModuleInstance(), criteria_res::kPageTemplate,
                       criteria_res::kPageCaption) {}

CRITERIA_PAGE_CLASS::~CRITERIA_PAGE_CLASS() = default;

HWND CRITERIA_PAGE_CLASS::Item(UINT id) const { return GetDlgItem(GetSafeHwnd(), int(id)); }

// Asks only the first object the page is attached to. Callers test for null before using the
// result.
ComPtr<ISCPickLists> CRITERIA_PAGE_CLASS::PickLists() const {
  if (GetObjects().empty()) return nullptr;
  return QueryAs<ISCPickLists>(GetObjects().front().Get());
}

// --- Data exchange -----------------------------------------------------------

void CRITERIA_PAGE_CLASS::DoDataExchange(CDataExchange* dx) {
  // Restores the former value rather than false, so a nested exchange doesn't clear the flag for
  // the outer one. The destructor also runs when a failed validation leaves by exception.
  struct Exchanging {
    bool& flag;
    bool was;
    explicit Exchanging(bool& f) : flag(f), was(f) { flag = true; }
    ~Exchanging() { flag = was; }
  } exchanging(exchanging_);
  // Copied before the exchange overwrites `index_`; ExchangeList compares old and new to see
  // whether the selection changed.
  const int noted[kBoxCount] = {index_[kTypeBox], index_[kStatusBox], index_[kPhaseBox]};
  DDX_Control(dx, kDescription, descriptionEdit_);
  DDX_Control(dx, kSalesRep, salesRepEdit_);
  DDX_Control(dx, kRevenue, revenueEdit_);
  DDX_Control(dx, kFirstDate, firstDate_);
  DDX_Control(dx, kSecondDate, secondDate_);
  DDP_Text(dx, kRevenue, revenue_, "Revenue");
  for (int box = 0; box < kBoxCount; ++box) {
    DDX_Control(dx, int(kBoxIds[box]), boxes_[box]);
    DDX_Control(dx, int(kTextIds[box]), texts_[box]);
  }
  ExchangeList(dx, kTypeBox, noted[kTypeBox],
               edition::kContract ? "ContractTypeNum" : "OpportunityTypeNum",
               edition::kContract ? "ContractType" : "OpportunityType");
  ExchangeList(dx, kStatusBox, noted[kStatusBox], "StatusNum", "Status");
  ExchangeList(dx, kPhaseBox, noted[kPhaseBox], "PhaseNum", "Phase");

  ComPtr<CRITERIA_DUAL> object;
  if (!GetObjects().empty()) object = QueryAs<CRITERIA_DUAL>(GetObjects().front().Get());
  // With no object or dialog the direct gets and puts below are skipped, but the DDP calls made
  // above still need their closing step.
  if (!object || !dx->m_hDialog) {
    DDP_PostProcessing(dx);
    return;
  }
  if (dx->m_bSaveAndValidate) {
    date1_ = DateText(kFirstDate);
    date2_ = DateText(kSecondDate);
    description_ = ::GetWindowText(Item(kDescription));
    salesRep_ = ::GetWindowText(Item(kSalesRep));
    // The array's initializer makes all four puts before any result is looked at, so one refused
    // value doesn't stop the others from being tried.
    const HRESULT puts[] = {object->put_CreateDate1(Bstr(date1_).Get()),
                            object->put_CreateDate2(Bstr(date2_).Get()),
                            object->put_Description(Bstr(description_).Get()),
                            object->put_SalesRep(Bstr(salesRep_).Get())};
    if (std::any_of(std::begin(puts), std::end(puts), [](HRESULT hr) { return FAILED(hr); }))
      dx->Fail();
  } else {
    Bstr text;
    if (SUCCEEDED(object->get_Description(text.Put()))) description_ = text.Str();
    ::SetWindowText(Item(kDescription), description_.c_str());
    if (SUCCEEDED(object->get_SalesRep(text.Put()))) salesRep_ = text.Str();
    ::SetWindowText(Item(kSalesRep), salesRep_.c_str());
    // A stored date of blanks only becomes empty here, which makes ShowDate show the template. If
    // the get fails, the text held from before is shown.
    if (SUCCEEDED(object->get_CreateDate1(text.Put()))) date1_ = TrimLeft(text.Str());
    ShowDate(kFirstDate, date1_);
    if (SUCCEEDED(object->get_CreateDate2(text.Put()))) date2_ = TrimLeft(text.Str());
    ShowDate(kSecondDate, date2_);
  }
  DDP_PostProcessing(dx);
}

// Exchanges the index first and derives the text from it only when the index moved. With `noted` 0
// and a new index of 2, the box is filled if need be, item 2's text goes into the hidden box, and
// that text is then exchanged under `textProperty`.
void CRITERIA_PAGE_CLASS::ExchangeList(CDataExchange* dx, Box box, int noted,
                                       const char* indexProperty, const char* textProperty) {
  std::string& text = box == kTypeBox ? type_ : box == kStatusBox ? status_ : phase_;
  int& index = index_[box];
  DDP_CBIndex(dx, int(kBoxIds[box]), index, indexProperty);
  if (index != noted) {
    // An unfilled box holds just its opening entries, so an index such as 3 would find no text
    // without the full list.
    if (!filled_[box]) FillCombo(box, 1, index);
    if (HWND combo = dx->PrepareCtrl(int(kBoxIds[box]))) {
      text = index >= 0 ? ComboItemText(combo, index) : std::string();
      if (HWND hidden = dx->PrepareCtrl(int(kTextIds[box]))) ::SetWindowText(hidden, text.c_str());
    }
  }
  DDP_Text(dx, int(kTextIds[box]), text, textProperty);
  DDV_MaxChars(dx, text, kMaxListText, int(kTextIds[box]));
}

// --- Combo boxes ---------------------------------------------------------------

void CRITERIA_PAGE_CLASS::FillTypeCombo(int load, int index) { FillCombo(kTypeBox, load, index); }

void CRITERIA_PAGE_CLASS::FillStatusCombo(int load, int index) {
  FillCombo(kStatusBox, load, index);
}

void CRITERIA_PAGE_CLASS::FillPhaseCombo(int load, int index) { FillCombo(kPhaseBox, load, index); }

void CRITERIA_PAGE_CLASS::FillCombo(Box box, int load, int index) {
  if (filled_[box]) return;
  HWND combo = Item(kBoxIds[box]);
  if (!combo) return;
  WaitCursor wait(load != 0);
  ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
  ComPtr<ISCPickLists> lists = PickLists();
  if (!lists) return;
  auto getItem = [&lists, box](SHORT index, SHORT loadFlag, BSTR* item) {
    switch (box) {
      case kTypeBox: return lists->GetTypeItem(index, loadFlag, item);
      case kStatusBox: return lists->GetStatusItem(index, loadFlag, item);
      default: return lists->GetPhaseItem(index, loadFlag, item);
    }
  };
  auto addItems = [&](SHORT loadFlag) {
    // The counter is a SHORT, as the item calls take one; the condition ends the loop should it
    // wrap to negative after 32767.
    for (SHORT i = 0; i >= 0; ++i) {
      BSTR item = nullptr;
      const HRESULT hr = getItem(i, loadFlag, &item);
      // Copies the text before the BSTR is freed. Freeing comes ahead of the result check so that
      // the last, unsuccessful call is covered too; SysFreeString accepts null.
      const std::string text = BstrText(item);
      SysFreeString(item);
      // The end of a list is answered with S_FALSE, which is a success code, so a FAILED test
      // would never stop here.
      if (hr != S_OK) break;
      ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  };
  addItems(SHORT(load));
  // A list that cannot be read (no database) leaves the box as it was
  // opened, the criterion's own text first, not an empty box that hides it.
  if (load && ::SendMessage(combo, CB_GETCOUNT, 0, 0) == 0) addItems(0);
  // One entry means just the current text or a list with only its leading blank. The box then gets
  // an empty entry and stays unfilled, so a later drop-down tries again. Two or more entries count
  // as the real list.
  if (::SendMessage(combo, CB_GETCOUNT, 0, 0) < 2) {
    ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
  } else {
    filled_[box] = 1;
  }
  ::SendMessage(combo, CB_SETCURSEL, WPARAM(index), 0);
}

// --- Dates ---------------------------------------------------------------------

std::string CRITERIA_PAGE_CLASS::DateText(UINT id) const {
  // Trimming comes before the comparison, so a template with stray blanks around it still reads as
  // no date.
  const std::string text = Trim(::GetWindowText(Item(id)));
  return EqualsIgnoringAsciiCase(text, dateTemplate_) ? std::string() : text;
}

// The reverse of DateText: an empty value is shown as the template and reads back as empty.
void CRITERIA_PAGE_CLASS::ShowDate(UINT id, const std::string& value) {
  ::SetWindowText(Item(id), value.empty() ? dateTemplate_.c_str() : value.c_str());
}

// Clears the template so that typing starts in an empty field; a real date stays. OnDateKillFocus
// puts the template back if nothing was entered.
void CRITERIA_PAGE_CLASS::OnDateSetFocus(UINT id) {
  HWND control = Item(id);
  if (EqualsIgnoringAsciiCase(Trim(::GetWindowText(control)), dateTemplate_))
    ::SetWindowText(control, "");
}

void CRITERIA_PAGE_CLASS::OnDateKillFocus(UINT id) {
  HWND control = Item(id);
  if (TrimLeft(::GetWindowText(control)).empty()) ::SetWindowText(control, dateTemplate_.c_str());
}

// --- Messages ------------------------------------------------------------------

BOOL CRITERIA_PAGE_CLASS::OnInitDialog() {
  // Must come before the base class call, which can run the first exchange, where ShowDate needs
  // the template.
  dateTemplate_ = TLX_GetDateTemplate();
  COlePropertyPage::OnInitDialog();
  // Load 0 shows the current texts without reading the database. A box that an exchange has
  // already filled keeps its list and selection.
  FillTypeCombo(0, 0);
  FillStatusCombo(0, 0);
  FillPhaseCombo(0, 0);
  firstShow_ = true;
  // FALSE tells the dialog manager not to set the focus; OnDialogMessage does so when the page is
  // first shown.
  return FALSE;
}

BOOL CRITERIA_PAGE_CLASS::OnCommand(WPARAM wp, LPARAM lp) {
  const UINT id = LOWORD(wp);
  const WORD code = HIWORD(wp);
  for (int box = 0; box < kBoxCount; ++box) {
    if (id != kBoxIds[box]) continue;
    if (code == CBN_DROPDOWN && !filled_[box]) FillCombo(Box(box), 1, 0);
    if (code == CBN_SELCHANGE) {
      // The selection can change by keyboard without a drop-down. A loaded list has its blank at
      // 0, so index 1 selects the first real value.
      if (!filled_[box]) FillCombo(Box(box), 1, 1);
      SetModifiedFlag();
    }
    return FALSE;
  }
  if (id == kFirstDate || id == kSecondDate) {
    if (code == CBN_SETFOCUS || code == EN_SETFOCUS) {
      OnDateSetFocus(id);
      // Takes the window that really has the focus, which may be a child of the date control.
      // PreTranslateMessage passes it on for Tab handling.
      if (id == kSecondDate) lastTabControl = GetFocus();
    } else if (code == CBN_KILLFOCUS || code == EN_KILLFOCUS) {
      OnDateKillFocus(id);
    } else if ((code == CBN_EDITCHANGE || code == EN_CHANGE) && !exchanging_) {
      SetModifiedFlag();
    }
    return FALSE;
  }
  // The bound texts mark the page modified as the user changes them.
  if ((id == kDescription || id == kRevenue) && code == EN_CHANGE) {
    if (!exchanging_) SetModifiedFlag();
    return FALSE;
  }
  if (id == kPickSalesRep && code == BN_CLICKED) {
    OnSalesRepButton();
    return TRUE;
  }
  return COlePropertyPage::OnCommand(wp, lp);
}

BOOL CRITERIA_PAGE_CLASS::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  const BOOL handled = COlePropertyPage::OnDialogMessage(msg, wp, lp);
  if (msg == WM_DESTROY) {
    // A new dialog starts with empty boxes; flags left set would make FillCombo skip them.
    for (int& flag : filled_) flag = 0;
  } else if (msg == WM_SHOWWINDOW && wp && firstShow_) {
    ::SetFocus(Item(kType));
    firstShow_ = false;
  }
  return handled;
}

BOOL CRITERIA_PAGE_CLASS::PreTranslateMessage(MSG* msg) {
  if (TLX_PPageTabKey(GetSafeHwnd(), msg, Item(kType), lastTabControl)) return TRUE;
  return COlePropertyPage::PreTranslateMessage(msg);
}

// Walks from the pick lists to the contact database, its work space and its users, then runs the
// picker. A missing link or a result other than 1 leaves the page unchanged.
void CRITERIA_PAGE_CLASS::OnSalesRepButton() {
  ComPtr<ISCPickLists> lists = PickLists();
  if (!lists) return;
  ComPtr<IDispatch> databaseObject;
  if (FAILED(lists->GetContactDatabase(databaseObject.Put())) || !databaseObject) return;
  ComPtr<IContactDatabase> database = QueryAs<IContactDatabase>(databaseObject.Get());
  ComPtr<IWorkSpace> workSpace;
  if (!database || FAILED(database->GetWorkSpace(workSpace.Put())) || !workSpace) return;
  ComPtr<IUserDatabase> users;
  if (FAILED(workSpace->GetUserDatabase(users.Put())) || !users) return;
  ComPtr<IHostCollection> picked;
  if (FAILED(CoCreateInstance(CLSID_HostCollection, nullptr, CLSCTX_INPROC_SERVER,
                              IHostCollection::iid, picked.PutVoid())) ||
      !picked)
    return;
  if (TLX_SelectUserOrContact(kPickUsers, users.Get(), 0, picked.Get(), 0, 0, 1, 0, 0) != 1) return;
  Variant entry;
  if (FAILED(picked->Item(Variant(LONG(1)), &entry))) return;
  std::string name;
  if (FAILED(VariantToText(&entry, 0, &name))) return;
  ComPtr<IUser> user;
  if (SUCCEEDED(TLX_GetUser(users.Get(), name, user.Put(), 1)) && user) {
    Bstr display;
    if (SUCCEEDED(user->GetDisplayName(display.Put()))) salesRep_ = display.Str();
  }
  if (salesRep_.empty()) {
    Bstr text;
    if (FAILED(users->GetDisplayText(Bstr(name).Get(), text.Put()))) return;
    salesRep_ = text.Str();
  }
  ::SetWindowText(Item(kSalesRep), salesRep_.c_str());
  // OnCommand doesn't watch the sales representative's text, so the change is flagged here. The
  // object gets the name at the next saving exchange, which reads it from the control.
  SetModifiedFlag();
}
