/*
 * Writes the coaching text for a record: each listed field whose value is a known quick-pick code
 * adds its label, its value and the code's hint. The record arrives through OnPassAddress as a
 * bare pointer, which the page keeps but does not own, so the record must outlive its use here.
 * The text is built when the page is shown, and DoDataExchange carries it to the control.
 */
#include <array>

#include "pages/code_lookup.h"
#include "pages/page_messages.h"
#include "pages/page_resource_ids.h"
#include "pages/sibling_pages.h"
#include "platform/mfc/module_state.h"

namespace {

// The pointer to member lets one loop read whichever field a row names.
struct CoachField {
  UINT label;
  std::string RecordData::*value;
};

using D = RecordData;
// The order here is the order in the text. The EDITION_KVR build has four rows, the other five,
// with Reason last.
constexpr std::array kCoachFields = {
#if defined(EDITION_KVR)
    CoachField{pages_res::kCoachTypeLabel, &D::ProductType},
#else
    CoachField{pages_res::kCoachTypeLabel, &D::OppType},
#endif
    CoachField{pages_res::kCoachPhaseLabel, &D::Phase},
    CoachField{pages_res::kCoachRatingLabel, &D::Rating},
    CoachField{pages_res::kCoachStatusLabel, &D::Status},
#if !defined(EDITION_KVR)
    CoachField{pages_res::kCoachReasonLabel, &D::Reason},
#endif
};

}  // namespace

COACH_PAGE_CLASS::COACH_PAGE_CLASS()
    : COVOleGenPropertyPage(ThisModuleInstance(), pages_res::kCoachPageTemplate,
                            pages_res::kCoachPageCaption, nullptr, 0) {}

COACH_PAGE_CLASS::~COACH_PAGE_CLASS() = default;

BOOL COACH_PAGE_CLASS::GetClassID(CLSID* clsid) {
  if (!clsid) return FALSE;
  *clsid = pages_id::kCoachPageClsid;
  return TRUE;
}

const OvPageMessages& COACH_PAGE_CLASS::FilteredMessages() const { return SiblingPageMessages(); }

BOOL COACH_PAGE_CLASS::OnInitDialog() {
  COVOleGenPropertyPage::OnInitDialog();
  // FALSE keeps the dialog manager from setting the focus itself.
  return FALSE;
}

void COACH_PAGE_CLASS::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, int(coach_ctl::kCoachText), coachText_);
  DDP_PostProcessing(dx);
}

// The text is rebuilt the next time the page is shown.
BOOL COACH_PAGE_CLASS::OnPassAddress(LPARAM address) {
  // A zero address keeps the former record.
  if (address) {
    block_ = reinterpret_cast<RecordData*>(address);
    UpdateData(FALSE);
  }
  return TRUE;
}

void COACH_PAGE_CLASS::OnShowWindow(BOOL shown, UINT status) {
  if (shown) BuildCoachText();
  COVOleGenPropertyPage::OnShowWindow(shown, status);
}

void COACH_PAGE_CLASS::BuildCoachText() {
  // The labels are the module's own, whoever asks.
  ModuleStateScope scope(ThisModuleInstance());
  std::string text;
  if (block_) {
    for (const CoachField& field : kCoachFields) {
      const std::string& value = block_->*field.value;
      if (value.empty()) continue;
      // Each field with a value costs a query of its own on every showing.
      const CodeRow code = LookUpCode(value, block_->databaseName, block_->isOdbc);
      if (!code.found) continue;
      // Label L, value V and hint H give "L V", "H" and a blank line; without a hint the second
      // line is left out.
      text += LoadModuleString(field.label) + " " + value + "\r\n";
      if (!code.hint.empty()) text += code.hint + "\r\n";
      text += "\r\n";
    }
  }
  coachText_ = text;
  UpdateData(FALSE);
}
