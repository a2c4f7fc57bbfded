// The platform's pickers served by the host's databases: the contacts the
// current user may see, the users, and the choice put where the callers
// read it.
#include <gtest/gtest.h>

#include "hostapp/objects/host_objects.h"
#include "objects_fixture.h"
#include "platform/tlx/pickers.h"
#include "platform/win/scripted_responder.h"

namespace hostapp {
namespace {

// The responder stands in for the person at the dialog: a test queues a pick, then calls the
// picker, which takes its answer from the queue.
class PickerTest : public DemoDatabaseTest {
 protected:
  static std::string User(int n) { return DemoGuid("A0000000", n); }
  static std::string Contact(int n) { return DemoGuid("C0000000", n); }

  ComPtr<IUserDatabase> Users() {
    return CreateUserDatabase(&ctx_);
  }

  ScriptedResponder responder_;
};

TEST_F(PickerTest, TheContactPickerGivesTheChosenContactsGuidAndName) {
  ComPtr<IContactDocument> document = LoadDocument(&ctx_, DemoGuid("D0000000", 1));
  ASSERT_TRUE(document);
  ScopedModalResponder installed(&responder_);
  struct Case {
    const char* pick;  // by GUID or by the text shown; empty cancels
    SHORT result;
    std::string guid;
    std::string text;
  };
  // The first pick names the contact by bare GUID, the second by the text shown. The cancelled one
  // must leave the caller's GUID text as it was, hence the "kept" put in before every call.
  const Case cases[] = {
      {"C0000000-0000-4000-8000-000000000031", 1, Contact(31), "丽 赵"},
      {"东方贸易公司", 1, Contact(3), "东方贸易公司"},
      {"", -1, "kept", ""},
  };
  for (const Case& c : cases) {
    responder_.ExpectPicker(c.pick);
    std::string guid = "kept";
    SHORT result = -1;
    EXPECT_EQ(TLX_GetContact(document.Get(), guid, 0, &result), c.text) << c.pick;
    EXPECT_EQ(result, c.result) << c.pick;
    EXPECT_EQ(guid, c.guid) << c.pick;
  }
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
  // The log also records the picker's title, which the host supplies in Chinese.
  EXPECT_EQ(responder_.log().front(), "picker: 选择联系人");
}

TEST_F(PickerTest, APrivateContactIsOfferedToItsOwnerOnly) {
  ComPtr<IContactDocument> document = LoadDocument(&ctx_, DemoGuid("D0000000", 1));
  ASSERT_TRUE(document);
  ScopedModalResponder installed(&responder_);
  for (int user : {2, 3}) {
    ctx_.currentUserGuid = User(user);
    // The script and its outcome from the previous user are dropped, so the second pick starts
    // afresh.
    responder_.Reset();
    responder_.ExpectPicker("C0000000-0000-4000-8000-000000000032");
    std::string guid;
    SHORT result = -1;
    TLX_GetContact(document.Get(), guid, 0, &result);
    // Contact 32 is private to user 2. For user 3 it is not among the choices, so the same pick
    // ends like a cancelled one.
    EXPECT_EQ(result, user == 2 ? 1 : -1) << user;
  }
}

TEST_F(PickerTest, TheUserPickerPutsTheUsersKeyIntoTheCollection) {
  ComPtr<IUserDatabase> users = Users();
  ScopedModalResponder installed(&responder_);
  responder_.ExpectPicker("李娜");
  ComPtr<IHostCollection> collection = CreateHostCollection();
  // The picker returns 1 for a choice and delivers it through the collection, as a key that
  // TLX_GetUser accepts.
  EXPECT_EQ(TLX_SelectUserOrContact(kPickUsers, users.Get(), 0, collection.Get(), 0, 0, 1, 0, 0),
            1);
  VARIANT item;
  ASSERT_EQ(collection->Item(Variant(SHORT(1)), &item), S_OK);
  const std::string key = Variant::Adopt(&item).Str();
  EXPECT_EQ(key, User(3));

  ComPtr<IUser> user;
  ASSERT_EQ(TLX_GetUser(users.Get(), key, user.Put(), 1), S_OK);
  Bstr name;
  ASSERT_EQ(user->GetDisplayName(name.Put()), S_OK);
  EXPECT_EQ(name.Str(), "李娜");
  EXPECT_LT(TLX_GetUser(users.Get(), DemoGuid("A0000000", 99), user.Put(), 1), 0);
  // The pointer still held the user found before; a failed lookup must empty it, not leave the
  // former user there.
  EXPECT_FALSE(user);
}

TEST_F(PickerTest, ACancelledUserPickerLeavesTheCollectionEmpty) {
  ComPtr<IUserDatabase> users = Users();
  ScopedModalResponder installed(&responder_);
  responder_.ExpectPicker("");
  ComPtr<IHostCollection> collection = CreateHostCollection();
  EXPECT_EQ(TLX_SelectUserOrContact(kPickUsers, users.Get(), 0, collection.Get(), 0, 0, 1, 0, 0),
            0);
  // Starting from -1 shows that the count of 0 was really written.
  SHORT count = -1;
  ASSERT_EQ(collection->Count(&count), S_OK);
  EXPECT_EQ(count, 0);
  VARIANT item;
  EXPECT_LT(collection->Item(Variant(SHORT(1)), &item), 0);
}

TEST(NewGuid, IsAJetLiteralAndNewEachTime) {
  const std::string a = TLX_GetNewGUID();
  EXPECT_EQ(a.rfind("{guid {", 0), 0u);
  // The length is 7 for the opening "{guid {", 36 for the GUID with its hyphens and 2 for the
  // closing braces, 45 in all.
  EXPECT_EQ(a.size(), 7u + 36u + 2u);
  EXPECT_NE(a, TLX_GetNewGUID());
}

}  // namespace
}  // namespace hostapp
