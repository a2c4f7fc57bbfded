// What the activity and weekly reports share about activities: the kinds
// they count as visits and as sendings, and the query of the documents that
// follow up an opportunity.
#pragma once
#include <string>

namespace reports {

// "客户拜访", "客户招待", "产品演示".
bool IsVisitKind(const std::string& kind);
// "发送宣传资料", "发送跟踪信件".
bool IsSendingKind(const std::string& kind);
// The documents (DocGUID, FollowUpGUID) that follow up an opportunity's
// document.
std::string OpportunityFollowUpSql();

}  // namespace reports
