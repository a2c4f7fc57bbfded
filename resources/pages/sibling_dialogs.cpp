// The coach page's dialog (133) and the strategy page's (131, opportunity
// edition).
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "resources/pages/pages_resources.h"

namespace {

// Lays out the coach page and the strategy page as child dialogs of 340 by 214 units. Both use the
// same multi-line box style, in which Enter starts a new line, and the coach box is read-only as
// well. SiblingPageDialogs returns the coach template in either edition and adds the strategy
// template outside the contract edition.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr UINT kUnnamed = 0xFFFF;
constexpr DWORD kTextBox = WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                           ES_AUTOVSCROLL | ES_WANTRETURN;

DialogTemplate CoachDialog() {
  DialogTemplate d{pages_res::kCoachPageTemplate, "", kPageStyle, 340, 214, {}};
  // Fills the page up to a margin of 7: 7 + 326 + 7 = 340 and 7 + 200 + 7 = 214.
  d.controls.push_back(
      {coach_ctl::kCoachText, "EDIT", "", kTextBox | ES_READONLY, 7, 7, 326, 200, {}});
  return d;
}

DialogTemplate StrategyDialog() {
  DialogTemplate d{pages_res::kStrategyPageTemplate, "", kPageStyle, 340, 214, {}};
  auto& c = d.controls;
  // The letter after & moves the focus to the next control that accepts it, so each label must
  // stay directly before its box.
  c.push_back({kUnnamed, "STATIC", "目标(&O)", WS_VISIBLE, 7, 7, 120, 8, {}});
  c.push_back({strategy_ctl::kObjectives, "EDIT", "", kTextBox, 7, 18, 326, 88, {}});
  c.push_back({kUnnamed, "STATIC", "竞争对手信息(&I)", WS_VISIBLE, 7, 112, 120, 8, {}});
  c.push_back({strategy_ctl::kCompetition, "EDIT", "", kTextBox, 7, 123, 326, 84, {}});
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> SiblingPageDialogs() {
  std::map<UINT, DialogTemplate> dialogs{{pages_res::kCoachPageTemplate, CoachDialog()}};
  if (!edition::kContract) dialogs.emplace(pages_res::kStrategyPageTemplate, StrategyDialog());
  return dialogs;
}
