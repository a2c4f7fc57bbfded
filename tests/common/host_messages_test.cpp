#include "common/host_messages.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/win/window.h"

namespace {

TEST(HostMessages, RegisteredByNameInOrder) {
  const HostMessageIds& ids = HostMessages();
  EXPECT_EQ(ids.propertyChanged, RegisterWindowMessage("OV Property Changed"));
  EXPECT_EQ(ids.command, RegisterWindowMessage("OV Command"));
  EXPECT_EQ(ids.pageInfo, RegisterWindowMessage("OV Page Info"));
  EXPECT_EQ(ids.setReadOnlyFields, RegisterWindowMessage("OV Set Read Only Fields"));
  std::set<UINT> distinct;
  for (int i = 0; i < kHostMessageCount; ++i) {
    const UINT id = HostMessageId(i);
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(id, RegisterWindowMessage(kHostMessageNames[size_t(i)]));
    distinct.insert(id);
  }
  EXPECT_EQ(distinct.size(), size_t(kHostMessageCount));
  EXPECT_EQ(HostMessageId(kHostMessageCount), 0u);
}

}  // namespace
