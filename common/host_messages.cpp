/*
 * Registers the host's message names once per module and offers the identifiers in two forms, by
 * field and by position. Both come from the same cached array, so they always agree. A static
 * initializer at the end forces the registration during load.
 */
#include "common/host_messages.h"

#include "platform/win/window.h"

const std::array<const char*, kHostMessageCount> kHostMessageNames = {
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

namespace {

// The identifiers, registered in name order.
std::array<UINT, kHostMessageCount> RegisterAll() {
  std::array<UINT, kHostMessageCount> ids{};
  for (int i = 0; i < kHostMessageCount; ++i)
    ids[size_t(i)] = RegisterWindowMessage(kHostMessageNames[size_t(i)]);
  return ids;
}

const std::array<UINT, kHostMessageCount>& Registered() {
  // Built on the first call, so it is ready even if another file's static initializer asks first.
  static const std::array<UINT, kHostMessageCount> ids = RegisterAll();
  return ids;
}

// Fields are filled by position, so names, struct fields and this list must keep one order: a[2],
// from "OV Command", becomes command.
HostMessageIds ToIds(const std::array<UINT, kHostMessageCount>& a) {
  return HostMessageIds{a[0],  a[1],  a[2],  a[3],  a[4],  a[5],  a[6],  a[7],
                        a[8],  a[9],  a[10], a[11], a[12], a[13], a[14], a[15],
                        a[16], a[17], a[18], a[19], a[20], a[21], a[22]};
}

}  // namespace

const HostMessageIds& HostMessages() {
  static const HostMessageIds ids = ToIds(Registered());
  return ids;
}

namespace {
// Registered when the module is loaded, not on first use.
[[maybe_unused]] const bool registeredAtLoad = (HostMessages(), true);
}  // namespace

UINT HostMessageId(int index) {
  // Valid positions are 0 to 22; others give 0, which is no registered message.
  if (index < 0 || index >= kHostMessageCount) return 0;
  return Registered()[size_t(index)];
}
