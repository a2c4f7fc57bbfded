/*
 * Turns script lines into actions on one open property sheet. TakeLine passes a line to Run, which
 * offers it first to the control lines and then tries the sheet's own verbs. A line that does not
 * fit or fails throws a ScriptError, which TakeLine turns into an error text. A sheet that refuses
 * to apply is only reported through print_, and stays open for more lines.
 */
#include "hostapp/app/sheet_frame.h"

#include "hostapp/app/control_lines.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/script_line.h"

namespace hostapp {

std::string SheetFrame::LineWords() {
  return std::string("page N, ") + ControlLineWords() + ", apply, ok or cancel";
}

std::string SheetFrame::Describe() const { return "property sheet \"" + sheet_.Caption() + "\""; }

std::string SheetFrame::PageName(size_t index) const {
  return "page " + std::to_string(index + 1) + " (" + sheet_.PageTitle(index) + ")";
}

std::string SheetFrame::ShownPageName() const { return PageName(sheet_.ShownPage()); }

bool SheetFrame::TakeLine(const Words& words, std::string* error) {
  try {
    Run(words);
  } catch (const ScriptError& e) {
    *error = e.what();
    return false;
  }
  // The sheet's message loop runs between the user's actions.
  if (sheet_.IsOpen()) sheet_.PumpMessages();
  return true;
}

// Needs at least the verb: with no words, words[0] would be invalid and the argument count would
// wrap around.
void SheetFrame::Run(const Words& words) {
  const std::string& verb = words[0];
  const size_t args = words.size() - 1;
  auto misfit = [&] {
    throw ScriptError("\"" + JoinWords(words, 0) + "\" does not fit the open " + Describe() +
                      " (" + LineWords() + ")");
  };
  auto fits = [&](bool shape) {
    if (!shape) misfit();
  };
  // Taken afresh for each line, so controls are sought on the page shown now, and a `page` line
  // takes effect from the next line.
  const ControlTarget shown{sheet_.PageWindow(sheet_.ShownPage()), ShownPageName()};
  if (RunControlLine(shown, words, misfit, print_)) return;
  if (verb == "page") {
    fits(args == 1);
    // Scripts count pages from 1, the sheet from 0: `page 2` shows index 1.
    const long n = NumberArgument(words[1], 1, long(sheet_.PageCount()), "the page number");
    sheet_.ShowPage(size_t(n - 1));
  } else if (verb == "document") {
    fits(args == 0);
    PrintDocument();
  } else if (verb == "apply") {
    fits(args == 0);
    ApplyPages();
  } else if (verb == "ok") {
    fits(args == 0);
    // The sheet closes only if everything was applied and saved. Otherwise ApplyPages has printed
    // the reason.
    if (ApplyPages()) sheet_.Close(true);
  } else if (verb == "cancel") {
    fits(args == 0);
    sheet_.Close(false);
  } else {
    fits(false);
  }
}

// Returns false instead of throwing, so the line itself counts as taken and the script can correct
// the page and try again.
bool SheetFrame::ApplyPages() {
  const PropertySheet::ApplyResult result = sheet_.Apply();
  switch (result.outcome) {
    case PropertySheet::ApplyResult::kApplied:
      return true;
    case PropertySheet::ApplyResult::kNotValid:
      print_("sheet kept open: " + PageName(result.page) + " did not validate");
      return false;
    case PropertySheet::ApplyResult::kNotApplied:
      print_("sheet kept open: " + PageName(result.page) +
             " did not apply: " + HresultText(result.hr));
      return false;
    case PropertySheet::ApplyResult::kNotSaved:
      print_("sheet kept open: the document was not saved: " + HresultText(result.hr));
      return false;
  }
  return false;
}

void SheetFrame::PrintDocument() {
  ComPtr<IContactDocument> document = QueryAs<IContactDocument>(sheet_.Document());
  // Tested before use, as the sheet's object may not offer IContactDocument.
  if (!document) throw ScriptError("the sheet holds no document");
  Bstr followUp;
  document->GetFollowUpGUID(followUp.Put());
  LONG flags = 0;
  document->GetFlags(&flags);
  print_("document: follow-up " + (followUp.Str().empty() ? std::string("(none)") : followUp.Str()) +
         " flags " + std::to_string(flags));
}

std::string SheetFrame::GiveUp() {
  // Closes without applying, as `cancel` does, unless the sheet is closed already.
  if (sheet_.IsOpen()) sheet_.Close(false);
  return "cancelled it";
}

}  // namespace hostapp
