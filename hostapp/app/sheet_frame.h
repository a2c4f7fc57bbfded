// An open property sheet as the script's next lines drive it: turn to a
// page, type into, check, choose and press the shown page's controls, list
// them, and press Apply, OK or Cancel.
#pragma once
#include <functional>
#include <string>

#include "hostapp/app/property_sheet.h"
#include "hostapp/app/script_interpreter.h"

namespace hostapp {

class SheetFrame : public ModalFrame {
 public:
  // `print` shows what the lines report (a `show`, a sheet kept open).
  SheetFrame(PropertySheet& sheet, std::function<void(const std::string&)> print)
      : sheet_(sheet), print_(std::move(print)) {}

  std::string Describe() const override;
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override { return !sheet_.IsOpen() || sheet_.CloseRequested(); }
  std::string GiveUp() override;

  // The lines a sheet takes, for help and errors.
  static std::string LineWords();

 private:
  // Runs one line; throws ScriptError when it does not fit or fails.
  void Run(const Words& words);
  // Validates, applies and saves; true when all went well.
  bool ApplyPages();
  // `document`: the follow-up GUID and flags the document holds.
  void PrintDocument();
  // "page 2 (TITLE)".
  std::string PageName(size_t index) const;
  std::string ShownPageName() const;

  PropertySheet& sheet_;
  std::function<void(const std::string&)> print_;
};

}  // namespace hostapp
