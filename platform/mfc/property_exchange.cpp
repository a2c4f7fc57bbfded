/*
 * Carries a value between a dialog control, a member variable and a named property of the page's
 * objects. Loading goes from object to member to control; a property that cannot be read leaves
 * the member as it was, and that value is shown. Saving goes from control to member to objects,
 * and writes reach the objects during the call, so a failure later in the exchange does not take
 * them back.
 */
#include "platform/mfc/property_exchange.h"

#include <cstdio>

#include "platform/com/bstr.h"
#include "platform/mfc/property_page.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"

namespace {

// The first object's property by name; false when there is none or the
// object does not give it.
bool GetObjectProperty(CDataExchange* dx, const char* property, Variant* value) {
  if (!dx->m_pPage || dx->m_pPage->GetObjects().empty()) return false;
  DispatchDriver driver(dx->m_pPage->GetObjects().front().Get());
  DISPID id = DISPID_UNKNOWN;
  return SUCCEEDED(driver.GetIdOfName(property, &id)) && SUCCEEDED(driver.GetProperty(id, value));
}

// Puts the value to every object; a refusal fails the exchange.
void PutObjectProperty(CDataExchange* dx, const char* property, const Variant& value) {
  if (!dx->m_pPage) return;
  for (const ComPtr<IDispatch>& object : dx->m_pPage->GetObjects()) {
    DispatchDriver driver(object.Get());
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(driver.GetIdOfName(property, &id)) || FAILED(driver.PutProperty(id, value)))
      dx->Fail();
  }
}

}  // namespace

void DDP_Text(CDataExchange* dx, int id, std::string& member, const char* property) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (control) member = GetWindowText(control);
    // This runs even without a control, in which case the objects get the member's present value.
    PutObjectProperty(dx, property, Variant(member));
    return;
  }
  Variant value;
  if (GetObjectProperty(dx, property, &value)) {
    std::string text;
    if (SUCCEEDED(VariantToText(&value, 0, &text))) member = text;
  }
  if (control) SetWindowText(control, member.c_str());
}

void DDP_CBIndex(CDataExchange* dx, int id, int& member, const char* property) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (control) member = int(SendMessage(control, CB_GETCURSEL, 0, 0));
    PutObjectProperty(dx, property, Variant(SHORT(member)));
    return;
  }
  Variant value;
  if (GetObjectProperty(dx, property, &value)) {
    Variant number;
    // Converting first accepts whatever numeric type the object returns: a short 2 arrives as a
    // long 2.
    if (SUCCEEDED(VariantChangeType(&number, &value, 0, VT_I4))) member = int(number.lVal);
  }
  if (control) SendMessage(control, CB_SETCURSEL, WPARAM(member), 0);
}

// The check reads the member, not the control, so when saving it must come after the call that
// fills that member. With a limit of 10, ten characters pass and eleven fail.
void DDV_MaxChars(CDataExchange* dx, const std::string& member, int most, int id) {
  if (!dx->m_bSaveAndValidate) {
    if (HWND control = id ? dx->PrepareCtrl(id) : nullptr)
      SendMessage(control, EM_LIMITTEXT, WPARAM(most), 0);
    return;
  }
  if (TextLength(member) <= size_t(most)) return;
  char text[80];
  std::snprintf(text, sizeof text, "Enter no more than %d characters.", most);
  MessageBox(dx->m_hDialog, text, "", MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}
