// The sales-rep picker: who it offers and by what name, which GUIDs OK
// gives for the items selected, and Cancel.
#include <algorithm>

#include "reports/sales_rep_picker_dialog.h"
#include "tests/reports/report_dialog_fixture.h"

namespace report_test {
namespace {

class PickerTest : public ReportDialogTest {
 protected:
  // The picker's items with the GUID each stands for, as "NAME=GUID".
  static std::vector<std::string> Offered(const CSalesRepPickerDlg& picker, HWND w) {
    std::vector<std::string> out;
    const std::vector<std::string> names = Items(w, 1019);
    for (size_t i = 0; i < names.size(); ++i) {
      const LRESULT at = SendMessage(Item(w, 1019), LB_GETITEMDATA, WPARAM(i), 0);
      out.push_back(names[i] + "=" + picker.m_repGuids.at(size_t(at)));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(PickerTest, OffersEachRepWithRecordsOnceByName) {
  AddRecord(kZhangWei, "张伟");
  AddRecord(kZhangWei, "张伟");
  AddRecord(kLiNa, "");  // empty names are shown as "<default>"
  AddRecord(kWangWu, " ");
  AddRecord(RepGuid(1), "赵丽");
  AddRecord(RepGuid(2), "赵丽");  // two reps of one name, each its own item
  AddRecord("", "无人");          // no GUID: nobody to offer
  AddRecord("not a guid", "某人");
  // The same GUID in small letters is the same text to the list box.
  Execute(
      "INSERT INTO PLX_Data (GUID, UserGUID, SalesRep) VALUES ('x', "
      "'{guid {a0000000-0000-4000-8000-000000000003}}', '')");
  CSalesRepPickerDlg picker;
  Run(picker, IDCANCEL, [&](HWND w) {
    EXPECT_EQ(GetWindowText(w), "选择销售代表");
    EXPECT_EQ(Offered(picker, w),
              (std::vector<std::string>{
                  std::string(" =") + kWangWu, std::string("<default>=") + kLiNa,
                  std::string("张伟=") + kZhangWei, "赵丽=" + RepGuid(1), "赵丽=" + RepGuid(2)}));
  });
  const std::vector<std::string> sql = SqlTrace();
  ASSERT_FALSE(sql.empty());
  EXPECT_EQ(sql.front(), "SELECT UserGUID FROM Plx_Data");
  EXPECT_EQ(std::count(sql.begin(), sql.end(),
                       "SELECT UserGUID, SalesRep FROM Plx_Data WHERE UserGUID = "
                       "{guid {A0000000-0000-4000-8000-000000000002}}"),
            1);
  for (const std::string& text : sql) EXPECT_EQ(text.find("not a guid"), std::string::npos);
  EXPECT_TRUE(picker.m_chosenGuids.empty());
}

TEST_F(PickerTest, OkGivesTheGuidOfEachSelectedItem) {
  AddRecord(RepGuid(1), "赵丽");
  AddRecord(RepGuid(2), "赵丽");
  AddRecord(kZhangWei, "张伟");
  struct Case {
    const char* what;
    INT_PTR answer;
    std::vector<int> clicked;  // items, 0 the first
  };
  const Case cases[] = {
      {"the second of one name", IDOK, {1}},
      {"two", IDOK, {0, 2}},
      {"none", IDOK, {}},
      {"cancel", IDCANCEL, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSalesRepPickerDlg picker;
    std::vector<std::string> want;
    const INT_PTR result = Run(picker, c.answer, [&](HWND w) {
      HWND list = Item(w, 1019);
      for (int item : c.clicked) {
        ASSERT_TRUE(UserClickListItemAt(list, item));
        if (c.answer == IDOK)
          want.push_back(picker.m_repGuids.at(size_t(SendMessage(list, LB_GETITEMDATA, item, 0))));
      }
      if (c.answer == IDOK) Press(w, IDOK);
    });
    EXPECT_EQ(result, c.answer);
    std::sort(want.begin(), want.end());
    std::vector<std::string> chosen = picker.m_chosenGuids;
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, want);
  }
}

TEST_F(PickerTest, OfMoreThanAHundredSelectedTheFirstHundredAreTaken) {
  // Names that sort as their numbers: item i is rep i.
  for (int n = 0; n < 101; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "代表%03d", n);
    AddRecord(RepGuid(n), name);
  }
  CSalesRepPickerDlg picker;
  Run(picker, IDCANCEL, [&](HWND w) {
    HWND list = Item(w, 1019);
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 101);
    for (int item = 100; item >= 0; --item) ASSERT_TRUE(UserClickListItemAt(list, item));
    Press(w, IDOK);
  });
  ASSERT_EQ(picker.m_chosenGuids.size(), 100u);
  for (int n = 0; n < 100; ++n) EXPECT_EQ(picker.m_chosenGuids[size_t(n)], RepGuid(n));
}

}  // namespace
}  // namespace report_test
