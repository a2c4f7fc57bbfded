// Setting one field of the report row being added, from the value types
// the populations write.
#pragma once
#include <string>

#include "platform/dao/dao.h"

namespace reports {

void SetTextField(CdbRecordset& out, const char* field, const std::string& text);
void SetShortField(CdbRecordset& out, const char* field, int number);
void SetCurrencyField(CdbRecordset& out, const char* field, CY amount);
void SetDateField(CdbRecordset& out, const char* field, DATE date);

}  // namespace reports
