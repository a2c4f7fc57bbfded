/*
 * Registers the host's messages by name; Windows gives the same text the same number throughout a
 * session, so each spelling must match the one the host registers.
 */
#include "pages/page_messages.h"

OvPageMessages RegisterCommonPageMessages() {
  OvPageMessages m{};
  m.setPropertyPageModified = RegisterWindowMessage("OV Set Property Page Modified");
  m.validation = RegisterWindowMessage("OV Validation");
  m.pageInfo = RegisterWindowMessage("OV Page Info");
  m.docInfo = RegisterWindowMessage("OV Doc Info");
  m.disablePropertyPage = RegisterWindowMessage("OV Disable Property Page");
  return m;
}

namespace {

OvPageMessages RegisterSiblingPageMessages() {
  OvPageMessages m = RegisterCommonPageMessages();
  m.passAddress = RegisterWindowMessage("OV Pass Address");
  return m;
}

// Filled during static initialisation, so global constructors in other files cannot count on it.
const OvPageMessages kMessages = RegisterSiblingPageMessages();

}  // namespace

const OvPageMessages& SiblingPageMessages() { return kMessages; }
