// The FROM and WHERE part of the record queries of the list zone and the
// funnel chart: the record table joined with the contacts, or the contact
// filter's own FROM and WHERE text with the record table spliced in.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// The filter's FROM and WHERE text (the host platform's reading of the
// filter text); empty when it fails or there is none.
std::string FilterFromWhere(const std::string& filterText, IContactDatabase* database);

// The select list, then either " FROM Contacts, <record table>[, <extra>]
// WHERE " and the condition (no filter), or " ", the filter's text with
// ",<record table>" and its join to the contacts inserted when it does not
// read the record table (and ",<extra>" when it does not read that), " AND "
// and the condition. `extraTable` may be null.
std::string RecordQuerySql(const std::string& fromWhere, const std::string& condition,
                           const std::string& selectList, const char* extraTable);
