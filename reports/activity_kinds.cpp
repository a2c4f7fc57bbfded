/*
 * Sorts activity kinds by exact comparison with fixed Chinese names, and builds a nested query:
 * documents of one template inside, their follow-ups outside.
 */
#include "reports/activity_kinds.h"

namespace reports {

bool IsVisitKind(const std::string& kind) { return kind == "客户拜访" || kind == "客户招待" || kind == "产品演示"; }

bool IsSendingKind(const std::string& kind) { return kind == "发送宣传资料" || kind == "发送跟踪信件"; }

std::string OpportunityFollowUpSql() {
  return "SELECT Doc.DocGUID, Doc.FollowUpGUID FROM Doc WHERE FollowUpGUID IN ("
         "SELECT Doc.DocGUID FROM Doc WHERE ActionTemplateGUID = {guid {8466DD90-5D43-11D1-AF96-0000C05D020D}})";
}

}  // namespace reports
