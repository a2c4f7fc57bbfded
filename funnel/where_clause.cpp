// The FROM and WHERE part of the chart's queries: the shared record query
// over the contact filter, with the payment items joined when a month's
// payments are charted.
#include "common/record_query.h"
#include "funnel/funnel_ctrl.h"

std::string FunnelCtrl::BuildWhereClause(const std::string& condition,
                                         const std::string& filterText,
                                         const std::string& selectList) {
  return RecordQuerySql(FilterFromWhere(filterText, contactDatabase_.Get()), condition,
                        selectList, PayItemsJoined() ? "KVR_PayItem_Data" : nullptr);
}
