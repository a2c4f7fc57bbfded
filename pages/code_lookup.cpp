/*
 * Opens a quick-pick query for one value and copies the needed columns of its first row; a failed
 * open and an empty result both return with `found` false.
 */
#include "pages/code_lookup.h"

#include "common/quick_pick.h"
#include "common/record_values.h"
#include "pages/record_table.h"

CodeRow LookUpCode(const std::string& value, const std::string& databaseName, int odbc) {
  CodeRow code;
  record_table::RecordRow row(databaseName, odbc != 0, true);
  if (FAILED(row.Open(quick_pick::ValueQuery(value))) || row.AtEnd()) return code;
  code.found = true;
  code.reasonAllowed = row.Get(quick_pick::kReasonAllowed);
  code.ratingPercent = row.Get(quick_pick::kRatingPercent);
  code.hint = record_values::ReadTextOrEmpty(row.Get(quick_pick::kHint));
  return code;
}
