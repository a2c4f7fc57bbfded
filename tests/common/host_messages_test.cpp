/*
 * Checks the registered window messages from two sides: by index through HostMessageId, and by
 * struct member through HostMessages. Each identifier has to equal what RegisterWindowMessage
 * gives for the expected text, which works because registering the same text again yields the same
 * number. kNames fixes which index belongs to which text, while the second test pairs members with
 * texts on its own, so a new message has to be entered in both lists.
 */
#include "common/host_messages.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/win/window.h"

namespace {

// The names as the host registers them, in the order of registration.
const char* const kNames[] = {
    "OV Property Changed",
    "OV Accelerator",
    "OV Command",
    "OV Tab",
    "OV Show",
    "OV Apply",
    "OV Create OCX",
    "OV Get OCX Info",
    "OV General Page Info",
    "OV Set Property Page Modified",
    "OV Validation",
    "OV Page Info",
    "OV Doc Info",
    "OV Set Start Date",
    "OV Disable Property Page",
    "OV Get Alarm Info",
    "OV Pass Address",
    "OV Contact List Changed",
    "OV User List Changed",
    "OV Flush Dialog Data",
    "OV User Cancel",
    "OV Re-read Data",
    "OV Set Read Only Fields",
};

TEST(HostMessages, EachIsRegisteredUnderItsNameInOrder) {
  // Stops the build when the count and the names drift apart, and so keeps kNames[i] in range in
  // the loop.
  static_assert(std::size(kNames) == kHostMessageCount);
  std::set<UINT> distinct;
  for (int i = 0; i < kHostMessageCount; ++i) {
    const UINT id = HostMessageId(i);
    // Registered messages lie from 0xC000 to 0xFFFF, so a failed registration, which answers 0, is
    // caught here too.
    EXPECT_GE(id, 0xC000u) << kNames[i];
    EXPECT_EQ(id, RegisterWindowMessage(kNames[i])) << kNames[i];
    distinct.insert(id);
  }
  // The set drops duplicates: two indexes sharing one identifier would leave it short of the
  // count.
  EXPECT_EQ(distinct.size(), size_t(kHostMessageCount));
  // The count is one past the last index and has to answer 0.
  EXPECT_EQ(HostMessageId(kHostMessageCount), 0u);
}

TEST(HostMessages, EachNamedIdentifierIsItsMessage) {
  const HostMessageIds& ids = HostMessages();
  // Pointers to members let one loop read the fields through ids.*member.
  const std::pair<UINT HostMessageIds::*, const char*> members[] = {
      {&HostMessageIds::propertyChanged, "OV Property Changed"},
      {&HostMessageIds::accelerator, "OV Accelerator"},
      {&HostMessageIds::command, "OV Command"},
      {&HostMessageIds::tab, "OV Tab"},
      {&HostMessageIds::show, "OV Show"},
      {&HostMessageIds::apply, "OV Apply"},
      {&HostMessageIds::createOcx, "OV Create OCX"},
      {&HostMessageIds::getOcxInfo, "OV Get OCX Info"},
      {&HostMessageIds::generalPageInfo, "OV General Page Info"},
      {&HostMessageIds::setPropertyPageModified, "OV Set Property Page Modified"},
      {&HostMessageIds::validation, "OV Validation"},
      {&HostMessageIds::pageInfo, "OV Page Info"},
      {&HostMessageIds::docInfo, "OV Doc Info"},
      {&HostMessageIds::setStartDate, "OV Set Start Date"},
      {&HostMessageIds::disablePropertyPage, "OV Disable Property Page"},
      {&HostMessageIds::getAlarmInfo, "OV Get Alarm Info"},
      {&HostMessageIds::passAddress, "OV Pass Address"},
      {&HostMessageIds::contactListChanged, "OV Contact List Changed"},
      {&HostMessageIds::userListChanged, "OV User List Changed"},
      {&HostMessageIds::flushDialogData, "OV Flush Dialog Data"},
      {&HostMessageIds::userCancel, "OV User Cancel"},
      {&HostMessageIds::reReadData, "OV Re-read Data"},
      {&HostMessageIds::setReadOnlyFields, "OV Set Read Only Fields"},
  };
  static_assert(std::size(members) == kHostMessageCount);
  for (const auto& [member, name] : members)
    EXPECT_EQ(ids.*member, RegisterWindowMessage(name)) << name;
}

}  // namespace
