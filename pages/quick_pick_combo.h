// A combo box that shows the codes of one quick-pick list, in the order of
// their values.
#pragma once
#include <string>

#include "platform/mfc/controls.h"

class CQuickPickComboBox : public CComboBox {
 public:
  // Empties the list and fills it with the Value of every code whose
  // DataField is `listText` ("[Type]", "[Phase]"...; a caller may continue
  // the condition after it, quoting its own values). A query that fails
  // leaves the list empty; the answer is TRUE all the same. A record set
  // that cannot be created raises an OLE exception.
  BOOL FillFromQuickPick(const std::string& listText, const std::string& databaseName, int odbc);
};
