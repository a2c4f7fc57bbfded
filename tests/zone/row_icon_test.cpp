// The list's row bitmaps: a document row shows its icon at 16 pixels in the
// row's colour, a document of kind 4 the icon 200 above it.
#include "hostapp/objects/host_objects.h"
#include "platform/host/document_kind.h"
#include "platform/tlx/row_bitmaps.h"
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

// A host document that tells its kind; nothing else of it is asked.
class KindedDocument : public DispatchObject<KindedDocument, IContactDocument, IDocumentKind> {
 public:
  static const DispatchTable<KindedDocument>& Dispatch() {
    static const DispatchTable<KindedDocument> table{};
    return table;
  }
  // Set directly by the test before the object is given to a row.
  LONG kind = 0;
  HRESULT GetKind(LONG* k) override {
    *k = kind;
    return S_OK;
  }
  // This and the methods below fail without writing to their out-parameter, so a row that came to
  // depend on one of them would meet an error, not an invented value.
  HRESULT GetGUID(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetContactGUID(BSTR*) override { return E_NOTIMPL; }
  HRESULT SetContactGUID(BSTR) override { return E_NOTIMPL; }
  HRESULT GetUserGUID(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetActionTemplateGUID(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDescription(BSTR*) override { return E_NOTIMPL; }
  HRESULT SetDescription(BSTR) override { return E_NOTIMPL; }
  HRESULT SetTemplateValue(LONG) override { return E_NOTIMPL; }
  HRESULT GetFlags(LONG*) override { return E_NOTIMPL; }
  HRESULT SetFlags(LONG) override { return E_NOTIMPL; }
  HRESULT GetDate(DATE*) override { return E_NOTIMPL; }
  HRESULT GetSecurity(IDocumentSecurity**) override { return E_NOTIMPL; }
  HRESULT SetCollection(IHostCollection*) override { return E_NOTIMPL; }
  HRESULT SetContactName(BSTR) override { return E_NOTIMPL; }
  HRESULT GetContactName(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetContactCollection(IHostCollection**) override { return E_NOTIMPL; }
  HRESULT GetFollowUpGUID(BSTR*) override { return E_NOTIMPL; }
  HRESULT SetFollowUpGUID(BSTR) override { return E_NOTIMPL; }
};

class RowIconTest : public ZoneTest {};

TEST_F(RowIconTest, ADocumentRowShowsItsIcon) {
  ASSERT_EQ(CreateWindow(), S_OK);
  CQObjList& list = *Ctrl().List();
  // One row for each entry of cases below. The count is repeated in the loop over the rows, so all
  // three must change together.
  for (int i = 0; i < 5; ++i) list.AddString("row|");
  ComPtr<IContactDocument> stored =
      hostapp::CreateNewDocument(&ctx_, zone_texts::kUnderTest.documentType, DemoContact(1));
  ASSERT_TRUE(stored);
  ComPtr<KindedDocument> kindFour = MakeCom<KindedDocument>();
  kindFour->kind = 4;
  ComPtr<KindedDocument> kindTwo = MakeCom<KindedDocument>();
  kindTwo->kind = 2;
  // A host object that is no document: its row must stay without a bitmap although it is given
  // icon 12.
  ComPtr<IHostCollection> notADocument = hostapp::CreateHostCollection();

  struct Case {
    // Not owned: the ComPtrs above keep the objects alive while the table is in use.
    IUnknown* object;
    // With 0 even a real document gets no bitmap.
    int iconId;
    int shownIcon;  // 0: no bitmap
  };
  // The casts pick one path to IUnknown, since a class with two COM interfaces has two such bases
  // and a plain conversion would be ambiguous. Kind 2 keeps icon 12, while kind 4 gives 12 + 200 =
  // 212.
  const Case cases[] = {
      {stored.Get(), 12, 12},
      {static_cast<IContactDocument*>(kindTwo.Get()), 12, 12},
      {static_cast<IContactDocument*>(kindFour.Get()), 12, 212},
      {stored.Get(), 0, 0},
      {notADocument.Get(), 12, 0},
  };
  for (int row = 0; row < 5; ++row) {
    const Case& c = cases[row];
    ASSERT_TRUE(list.SetRowObject(row, c.iconId, c.object));
    RowBitmapInfo info;
    // False means the row has no bitmap. The loop then skips the remaining checks, as info
    // describes nothing.
    const bool shown = TLX_GetBitmapInfo(list.GetRowBitmap(row), &info);
    EXPECT_EQ(shown, c.shownIcon != 0) << row;
    if (!shown) continue;
    EXPECT_EQ(info.iconId, c.shownIcon) << row;
    EXPECT_EQ(info.size, 16);
    // Compared with the colour the list reports for the same row, so the test does not depend on a
    // fixed palette.
    EXPECT_EQ(info.color, list.RowColor(row));
  }
}

}  // namespace
}  // namespace zone_test
