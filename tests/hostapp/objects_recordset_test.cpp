/*
 * Drives host record sets through their COM interface against the demo database of the fixture:
 * reading, adding, editing, deleting and refusing. Tests mostly get a record set from Open, read
 * it with Field and Eof, and check what was really stored through a second query, not through the
 * record set that wrote it. The fixture's trace_ collects the SQL texts in the order they were
 * opened. A write goes in steps, AddNew or Edit, then SetField, then Update or CancelUpdate, and
 * reads in between see the pending values.
 */
#include <gtest/gtest.h>

#include "hostapp/objects/host_objects.h"
#include "objects_fixture.h"

namespace hostapp {
namespace {

class RecordsetTest : public DemoDatabaseTest {
 protected:
  // A record set set up as the system does, opened on `sql`.
  ComPtr<IHostRecordset> Open(const std::string& sql, bool readOnly, HRESULT* hr = nullptr) {
    // The database and the read-only flag are set before Open, which uses them. A test that needs
    // a record set without a database has to create it itself.
    ComPtr<IHostRecordset> rs = CreateHostRecordset(&ctx_);
    rs->SetODBC(VARIANT_FALSE);
    rs->SetDatabase(Bstr(db_->Path()).Get());
    rs->SetReadOnly(readOnly ? VARIANT_TRUE : VARIANT_FALSE);
    HRESULT result = rs->Open(Bstr(sql).Get(), Variant::Missing());
    // Passing `hr` means the caller judges the result, which is how failing opens are tested.
    // Without it a result other than S_OK is reported together with the SQL and the record set's
    // last error.
    if (hr)
      *hr = result;
    else
      EXPECT_EQ(result, S_OK) << sql << ": " << RecordsetLastError(rs.Get());
    return rs;
  }
  static Variant Field(IHostRecordset* rs, const char* name, HRESULT expected = S_OK) {
    VARIANT v;
    EXPECT_EQ(rs->GetField(Variant(name), &v), expected) << name;
    return Variant::Adopt(&v);
  }
  static VARIANT_BOOL Eof(IHostRecordset* rs) {
    // Starts at 1, which is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a GetEOF that
    // leaves its argument alone matches neither value in the callers' comparisons.
    VARIANT_BOOL eof = 1;
    EXPECT_EQ(rs->GetEOF(&eof), S_OK);
    return eof;
  }
  // Gives the key as an SQL guid literal, so it can be put straight into a WHERE clause.
  // Contract(1) is {guid {D0000000-0000-4000-8000-000000000001}}, the same form in which GUID
  // columns read back.
  std::string Contract(int n) const { return DemoGuid("D0000000", n); }
};

// The join makes column names ambiguous and brings in a second table, so the cases cover plain
// names, names with a table in front and names in another letter case.
TEST_F(RecordsetTest, ReadsEveryDeclaredTypeAsItsVariantType) {
  auto rs = Open(
      "SELECT * FROM KVR_Data, Contacts WHERE KVR_Data.ContactGUID = Contacts.ConGUID "
      "AND KVR_Data.GUID = " +
          Contract(1),
      true);
  ASSERT_EQ(Eof(rs.Get()), VARIANT_FALSE);
  const struct {
    const char* field;
    VARTYPE vt;
    const char* text;
  } cases[] = {
      {"GUID", VT_BSTR, "{guid {D0000000-0000-4000-8000-000000000001}}"},
      {"ConGUID", VT_BSTR, "{guid {C0000000-0000-4000-8000-000000000011}}"},
      {"RecCreateDate", VT_DATE, "2026/01/05 09:30:00"},
      {"Revenue", VT_CY, "120000"},
      {"IncludeInRollupBOOL", VT_BOOL, "True"},
      {"ViewSecType", VT_I4, "2"},
      {"EntityType", VT_I2, "0"},
      {"ActualCloseDate", VT_NULL, "NULL"},
      // The first column of a name wins, whatever table is named.
      {"Company", VT_BSTR, "华北电子有限公司"},
      {"Contacts.Branch", VT_BSTR, "采购部"},
      {"kvr_data.revenue", VT_CY, "120000"},
  };
  // Type and text are checked separately, because a value of the wrong VARTYPE could still print
  // the same text: 120000 looks alike as a currency and as a long.
  for (const auto& c : cases) {
    Variant v = Field(rs.Get(), c.field);
    EXPECT_EQ(v.vt, c.vt) << c.field;
    EXPECT_EQ(ValueToText(v), c.text) << c.field;
  }
  EXPECT_EQ(Field(rs.Get(), "IncludeInRollupBOOL").boolVal, VARIANT_TRUE);
  // The error tells two cases apart: E_INVALIDARG for a column that does not exist while on a row,
  // and E_FAIL for a known column once the single row has been passed. Moving on from the end is a
  // failure too.
  Field(rs.Get(), "NoSuchColumn", E_INVALIDARG);
  EXPECT_EQ(rs->MoveNext(), S_OK);
  EXPECT_EQ(Eof(rs.Get()), VARIANT_TRUE);
  Field(rs.Get(), "GUID", E_FAIL);
  EXPECT_LT(rs->MoveNext(), 0);
  EXPECT_EQ(trace_.back(),
            "sql: SELECT * FROM KVR_Data, Contacts WHERE KVR_Data.ContactGUID = "
            "Contacts.ConGUID AND KVR_Data.GUID = " +
                Contract(1));
}

TEST_F(RecordsetTest, OpenFailsForMissingTablesRefusedTextsAndOtherDatabases) {
  HRESULT hr;
  auto missing = Open("SELECT * FROM KVR_Nothing", true, &hr);
  EXPECT_LT(hr, 0);
  EXPECT_NE(RecordsetLastError(missing.Get()).find("KVR_Nothing"), std::string::npos);
  EXPECT_EQ(Eof(missing.Get()), VARIANT_TRUE);
  // The guid literal stops after its second group, so the text is refused although the table
  // exists. The record set must then report its end, so that a reading loop does not start.
  auto refused = Open("SELECT * FROM KVR_Data WHERE GUID = {guid {D0000000-0000}}", true, &hr);
  EXPECT_LT(hr, 0);
  EXPECT_EQ(Eof(refused.Get()), VARIANT_TRUE);
  // Both texts are traced as written.
  ASSERT_EQ(trace_.size(), 2u);
  EXPECT_EQ(trace_[1], "sql: SELECT * FROM KVR_Data WHERE GUID = {guid {D0000000-0000}}");

  // Made without the Open helper so that no database is set at first. The second attempt names
  // "Error" as the database, and both end in E_FAIL with nothing to read.
  ComPtr<IHostRecordset> rs = CreateHostRecordset(&ctx_);
  rs->SetReadOnly(VARIANT_TRUE);
  EXPECT_EQ(rs->Open(Bstr("SELECT * FROM Contacts").Get(), Variant::Missing()), E_FAIL);
  rs->SetDatabase(Bstr("Error").Get());
  EXPECT_EQ(rs->Open(Bstr("SELECT * FROM Contacts").Get(), Variant::Missing()), E_FAIL);
  EXPECT_EQ(Eof(rs.Get()), VARIANT_TRUE);
}

TEST_F(RecordsetTest, AddNewWritesConvertedValuesAndStaysOnItsRow) {
  const std::string key = "{guid {D0000000-0000-4000-8000-0000000000AA}}";
  auto rs = Open("SELECT * FROM KVR_Data WHERE GUID = " + Contract(2), false);
  ASSERT_EQ(Eof(rs.Get()), VARIANT_FALSE);
  // CY is an integer counting ten-thousandths, so 123456789 stands for 12345.6789. All four
  // decimals must survive the way into the database and back.
  CY amount;
  amount.int64 = 123456789;  // 12345.6789
  ASSERT_EQ(rs->AddNew(), S_OK);
  // Most values are given as text and must be converted to the column's type. The date 46374.5
  // counts days from 1899-12-30: 46374 is 2026/12/18 and the half day is 12:00:00.
  const std::pair<const char*, Variant> fields[] = {
      {"GUID", Variant(key)},
      {"KVR_Data.Revenue", Variant(amount)},
      {"ContractDate", Variant("2026/12/18")},
      {"RecCreateDate", Variant::Date(46374.5)},
      {"IncludeInRollupBOOL", Variant("-1")},
      {"ViewSecType", Variant("2")},
      {"ReceivedAmount", Variant("99.5")},
      {"ActualCloseDate", Variant::Null()},
      {"Description", Variant("新合同")},
  };
  for (const auto& [name, value] : fields)
    EXPECT_EQ(rs->SetField(Variant(name), value), S_OK) << name;
  // Read before Update, so this is the pending value of the new record and not yet a stored one.
  EXPECT_EQ(ValueToText(Field(rs.Get(), "ContractDate")), "2026/12/18");
  SHORT result = 0;
  ASSERT_EQ(rs->Update(&result), S_OK) << RecordsetLastError(rs.Get());
  // Update does not move to the new record: the record set is still on contract 2, where it stood
  // before AddNew.
  EXPECT_EQ(ValueToText(Field(rs.Get(), "GUID")), Contract(2));

  // Opened as a second record set by the new key, so the values come from the database. Status was
  // not set above and must come back as null.
  auto back = Open("SELECT * FROM KVR_Data WHERE GUID = " + key, true);
  ASSERT_EQ(Eof(back.Get()), VARIANT_FALSE);
  const struct {
    const char* field;
    VARTYPE vt;
    const char* text;
  } expected[] = {
      {"Revenue", VT_CY, "12345.6789"},
      {"ContractDate", VT_DATE, "2026/12/18"},
      {"RecCreateDate", VT_DATE, "2026/12/18 12:00:00"},
      {"IncludeInRollupBOOL", VT_BOOL, "True"},
      {"ViewSecType", VT_I4, "2"},
      {"ReceivedAmount", VT_CY, "99.5"},
      {"ActualCloseDate", VT_NULL, "NULL"},
      {"Description", VT_BSTR, "新合同"},
      {"Status", VT_NULL, "NULL"},
  };
  for (const auto& c : expected) {
    Variant v = Field(back.Get(), c.field);
    EXPECT_EQ(v.vt, c.vt) << c.field;
    EXPECT_EQ(ValueToText(v), c.text) << c.field;
  }
  // A new record is added to a query of its key that found nothing.
  const std::string other = "{guid {D0000000-0000-4000-8000-0000000000CC}}";
  auto none = Open("SELECT * FROM KVR_Data WHERE GUID = " + other, false);
  ASSERT_EQ(Eof(none.Get()), VARIANT_TRUE);
  ASSERT_EQ(none->AddNew(), S_OK);
  ASSERT_EQ(none->SetField(Variant("GUID"), Variant(other)), S_OK);
  ASSERT_EQ(none->Update(nullptr), S_OK);
  // As above, adding does not move the record set. It found no row when opened, so it stays at its
  // end even though the row now exists.
  EXPECT_EQ(Eof(none.Get()), VARIANT_TRUE);
  EXPECT_EQ(Column("SELECT Count(*) FROM KVR_Data WHERE GUID = " + other),
            std::vector<std::string>{"1"});
  // Stored amounts compare unscaled in SQL.
  EXPECT_EQ(Column("SELECT Count(*) FROM KVR_Data WHERE Revenue > 12345 AND Revenue < 12346"),
            std::vector<std::string>{"1"});
}

TEST_F(RecordsetTest, EditUpdatesTheRowAndCancelLeavesIt) {
  auto rs = Open("SELECT * FROM KVR_Data WHERE GUID = " + Contract(1), false);
  ASSERT_EQ(rs->Edit(), S_OK);
  ASSERT_EQ(rs->SetField(Variant("Status"), Variant("已完成")), S_OK);
  ASSERT_EQ(rs->SetField(Variant("ActualCloseDate"), Variant("2026/5/1")), S_OK);
  ASSERT_EQ(rs->Update(nullptr), S_OK);
  EXPECT_EQ(ValueToText(Field(rs.Get(), "Status")), "已完成");

  // The second edit shows both sides of the buffer: the pending text is readable until
  // CancelUpdate, after which the text stored by the first Update is back.
  ASSERT_EQ(rs->Edit(), S_OK);
  ASSERT_EQ(rs->SetField(Variant("Status"), Variant("取消")), S_OK);
  EXPECT_EQ(ValueToText(Field(rs.Get(), "Status")), "取消");
  ASSERT_EQ(rs->CancelUpdate(), S_OK);
  EXPECT_EQ(ValueToText(Field(rs.Get(), "Status")), "已完成");
  rs->Close();

  // Finding the row by a date literal proves that the text "2026/5/1" was stored in the form in
  // which SQL compares dates, not merely as the text given.
  EXPECT_EQ(Column("SELECT Status FROM KVR_Data WHERE ActualCloseDate = #2026/5/1# AND GUID = " +
                   Contract(1)),
            std::vector<std::string>{"已完成"});
}

TEST_F(RecordsetTest, AValueThatDoesNotConvertRefusesTheWholeUpdate) {
  // Two cases are not about spelling: 1e12 is beyond the 2147483647 a VT_I4 column can hold, and a
  // yes/no column refuses null, which the date column ActualCloseDate accepts.
  const std::pair<const char*, Variant> bad[] = {
      {"Revenue", Variant("abc")},     {"ContractDate", Variant("tomorrow")},
      {"ViewSecType", Variant("two")}, {"IncludeInRollupBOOL", Variant("maybe")},
      {"ViewSecType", Variant(1e12)},  {"IncludeInRollupBOOL", Variant::Null()},
  };
  for (const auto& [name, value] : bad) {
    auto rs = Open("SELECT * FROM KVR_Data WHERE GUID = " + Contract(3), false);
    ASSERT_EQ(rs->Edit(), S_OK);
    // A valid change comes before the bad one. If Update wrote the fields that did convert, the
    // check of Comment after the loop would find "changed".
    ASSERT_EQ(rs->SetField(Variant("Comment"), Variant("changed")), S_OK);
    HRESULT hr = rs->SetField(Variant(name), value);
    // SetField may tell an overflow from a mismatch, but Update answers DISP_E_TYPEMISMATCH for
    // either one.
    EXPECT_TRUE(hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW) << name << " " << hr;
    EXPECT_EQ(rs->Update(nullptr), DISP_E_TYPEMISMATCH) << name;
  }
  EXPECT_EQ(Column("SELECT Comment FROM KVR_Data WHERE GUID = " + Contract(3)),
            std::vector<std::string>{" "});

  // The same rule for a new record: one field that failed to convert keeps the whole row out, so
  // the count stays at the six demo contracts.
  auto rs = Open("SELECT * FROM KVR_Data", false);
  ASSERT_EQ(rs->AddNew(), S_OK);
  ASSERT_EQ(rs->SetField(Variant("GUID"), Variant("{guid {D0000000-0000-4000-8000-0000000000BB}}")),
            S_OK);
  EXPECT_EQ(rs->SetField(Variant("RecUpdDate"), Variant("not a date")), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(rs->SetField(Variant("NoSuchColumn"), Variant("x")), E_INVALIDARG);
  EXPECT_EQ(rs->Update(nullptr), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Column("SELECT Count(*) FROM KVR_Data"), std::vector<std::string>{"6"});
}

TEST_F(RecordsetTest, DeletesRowsWhileReadingThem) {
  auto rs = Open("SELECT * FROM KVR_PayItem_Data WHERE ContractGUID = " + Contract(1), false);
  int deleted = 0;
  // Delete leaves the record set on the deleted row, where reading fails until MoveNext. If Delete
  // also moved on, MoveNext would skip a row and the count of two would not be reached.
  while (Eof(rs.Get()) == VARIANT_FALSE) {
    ASSERT_EQ(rs->Delete(), S_OK);
    Field(rs.Get(), "PayItemGUID", E_FAIL);  // the row is gone
    ++deleted;
    ASSERT_EQ(rs->MoveNext(), S_OK);
  }
  EXPECT_EQ(deleted, 2);
  EXPECT_EQ(Column("SELECT ContractGUID FROM KVR_PayItem_Data"),
            (std::vector<std::string>{Contract(3), Contract(6), Contract(7)}));
}

TEST_F(RecordsetTest, RefusesWritesWhenReadOnlyOrNotOneTable) {
  auto readOnly = Open("SELECT * FROM KVR_Data", true);
  EXPECT_EQ(readOnly->AddNew(), E_ACCESSDENIED);
  EXPECT_EQ(readOnly->Edit(), E_ACCESSDENIED);
  EXPECT_EQ(readOnly->Delete(), E_ACCESSDENIED);
  EXPECT_LT(readOnly->SetField(Variant("Status"), Variant("x")), 0);
  EXPECT_LT(readOnly->Update(nullptr), 0);

  // Opened for writing, so the refusals here come from the two tables in the query and not from
  // the read-only flag.
  auto joined = Open(
      "SELECT * FROM Contacts, KVR_Data WHERE Contacts.ConGUID = "
      "KVR_Data.ContactGUID",
      false);
  EXPECT_LT(joined->AddNew(), 0);
  EXPECT_LT(joined->Delete(), 0);
  EXPECT_EQ(Column("SELECT Count(*) FROM KVR_Data"), std::vector<std::string>{"6"});
}

// Counts of rows are not kept in 16 bits anywhere.
TEST_F(RecordsetTest, ReadsMoreRowsThanAShortCounts) {
  // 40000 rows are more than the 32767 a signed 16-bit count can hold, so a short counter in the
  // record set would end or wrap before the last row.
  ASSERT_TRUE(db_->ExecuteNative(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
      "INSERT INTO KVR_QuickPick (DataField, Value) SELECT '[Bulk]', i FROM n",
      nullptr));
  auto rs = Open("SELECT Value FROM KVR_QuickPick WHERE DataField = '[Bulk]'", true);
  int64_t rows = 0;
  while (Eof(rs.Get()) == VARIANT_FALSE) {
    ++rows;
    ASSERT_EQ(rs->MoveNext(), S_OK);
  }
  EXPECT_EQ(rows, 40000);
}

TEST_F(RecordsetTest, AnswersByNameThroughIDispatch) {
  ComPtr<IHostRecordset> rs = CreateHostRecordset(&ctx_);
  DispatchDriver d(rs.Get());
  // Looks a method up by its name, as a script client would, and reports a name that is not found.
  // The calls below then go by the dispatch id alone.
  auto id = [&](const char* name) {
    DISPID dispid = DISPID_UNKNOWN;
    EXPECT_EQ(d.GetIdOfName(name, &dispid), S_OK) << name;
    return dispid;
  };
  // Only the database is set here, without SetODBC or SetReadOnly, so Open must also work with
  // their initial values.
  ASSERT_EQ(d.CallMethod(id("SetDatabase"), {Variant(db_->Path())}), S_OK);
  ASSERT_EQ(d.CallMethod(id("Open"), {Variant("SELECT Company FROM Contacts WHERE ConGUID = " +
                                              DemoGuid("C0000000", 4)),
                                      Variant::Missing()}),
            S_OK);
  Variant eof, company;
  ASSERT_EQ(d.CallMethod(id("GetEOF"), {}, &eof), S_OK);
  EXPECT_EQ(eof.vt, VT_BOOL);
  EXPECT_EQ(eof.boolVal, VARIANT_FALSE);
  // The method name is written in lower case on purpose: lookup by name does not depend on the
  // case of the letters.
  ASSERT_EQ(d.CallMethod(id("getfield"), {Variant("Contacts.Company")}, &company), S_OK);
  EXPECT_EQ(company.Str(), "Acme Trading");
}

}  // namespace
}  // namespace hostapp
