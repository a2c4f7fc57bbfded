// The criteria dialogs and the sales-rep picker over the stand-in host: an
// empty contact database whose opportunity records each test adds, the
// module's database strings naming it, a fixed today and a scripted modal
// responder that drives the dialogs.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/database_probe.h"
#include "common/dll/module_app.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "platform/com/registry.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/current_time.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/locale.h"
#include "platform/win/message_loop.h"
#include "platform/win/scripted_responder.h"
#include "platform/win/user_input.h"
#include "tests/reports/report_host_fixture.h"

namespace report_test {

// Representatives of the tests' records.
inline constexpr const char* kZhangWei = "{guid {A0000000-0000-4000-8000-000000000002}}";
inline constexpr const char* kLiNa = "{guid {A0000000-0000-4000-8000-000000000003}}";
inline constexpr const char* kWangWu = "{guid {A0000000-0000-4000-8000-000000000004}}";
inline constexpr const char* kNobody = "{guid {A0000000-0000-4000-8000-0000000000FF}}";

// A user GUID numbered n, for lists of many representatives.
inline std::string RepGuid(int n) {
  char text[64];
  std::snprintf(text, sizeof text, "{guid {A1000000-0000-4000-8000-%012d}}", n);
  return text;
}

class ReportDialogTest : public ReportHostTest {
 protected:
  void SetUp() override {
    SetUserDefaultLocale(0x0804);
    ClearMessageQueue();
    OpenHost("reportdlg", "contacts.db", false);
    if (HasFatalFailure()) return;
    DatabaseName = db_->Path();
    DatabaseType = "Access70";
    TLX_SetCurrentTimeSource([] {
      SYSTEMTIME today{2026, 2, 2, 17, 10, 0, 0, 0};
      DATE date = 0;
      SystemTimeToVariantTime(&today, &date);
      return date;
    });
  }

  void TearDown() override {
    TLX_SetCurrentTimeSource({});
    DatabaseName.clear();
    DatabaseType.clear();
    CloseHost();
  }

  void Execute(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << jet << ": " << error;
  }
  // An opportunity record of the representative, under the name given
  // (NULL when `salesRep` is null).
  void AddRecord(const std::string& userGuid, const char* salesRep) {
    ++records_;
    const std::string name = salesRep ? "'" + std::string(salesRep) + "'" : "NULL";
    Execute(
        "INSERT INTO PLX_Data (GUID, UserGUID, SalesRep) VALUES ('{guid {B0000000-0000-4000-"
        "8000-" +
        std::to_string(100000000000 + records_) + "}}', '" + userGuid + "', " + name + ")");
  }

  // Runs the dialog modally as the report object does (inside the module);
  // `drive` acts on it while it is open, then it ends with `answer` unless
  // it ended itself.
  INT_PTR Run(CDialog& dialog, INT_PTR answer, std::function<void(HWND)> drive = {}) {
    script_.ExpectDialog(dialog.TemplateId(), answer, [drive](ModalDialogRequest& request) {
      if (drive) drive(request.dialog);
    });
    ModuleStateScope scope(TheModuleApp().GetInstanceHandle());
    return dialog.DoModal();
  }
  // The next dialog opened from inside a running one (the picker), driven
  // the same way.
  void ExpectPicker(INT_PTR answer, std::function<void(HWND)> drive = {}) {
    script_.ExpectDialog(134, answer, [drive](ModalDialogRequest& request) {
      if (drive) drive(request.dialog);
    });
  }

  static HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
  static std::string Text(HWND dialog, int id) { return GetWindowText(Item(dialog, id)); }
  static void Press(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, WPARAM(id), LPARAM(Item(dialog, id)));
  }
  // An up-down control's range as "lower-upper".
  static std::string Range(HWND dialog, int id) {
    const LRESULT range = SendMessage(Item(dialog, id), UDM_GETRANGE, 0, 0);
    return std::to_string(SHORT(HIWORD(range))) + "-" + std::to_string(SHORT(LOWORD(range)));
  }
  static int Position(HWND dialog, int id) {
    return SHORT(LOWORD(SendMessage(Item(dialog, id), UDM_GETPOS, 0, 0)));
  }
  // The list box's items as "TEXT" each, in the list's order.
  static std::vector<std::string> Items(HWND dialog, int id) {
    std::vector<std::string> out;
    HWND list = Item(dialog, id);
    for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
      std::string text(size_t(SendMessage(list, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, '\0');
      SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
      text.resize(text.size() - 1);
      out.push_back(text);
    }
    return out;
  }
  int records_ = 0;
};

}  // namespace report_test
