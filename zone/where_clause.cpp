// The FROM and WHERE part of the list and roll-up queries: the shared
// record query over the contact filter.
#include "common/record_query.h"
#include "zone/zone_ctrl.h"

std::string ZoneCtrl::BuildWhereClause(const std::string& condition, const std::string& filterText,
                                       const std::string& selectList) {
  return RecordQuerySql(FilterFromWhere(filterText, contactDatabase_.Get()), condition,
                        selectList, nullptr);
}
