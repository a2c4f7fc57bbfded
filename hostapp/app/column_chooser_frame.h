// The host's column chooser while a script runs: `show` prints each offered
// item as `column: N TITLE|FIELD` (` chosen` on the chosen ones), `pick N...`
// confirms the items given, in that order, and `answer cancel` cancels.
#pragma once
#include <functional>
#include <string>

#include "hostapp/app/script_interpreter.h"
#include "hostapp/host_context.h"

namespace hostapp {

class ColumnChooserFrame : public ModalFrame {
 public:
  ColumnChooserFrame(ColumnChoice& choice, std::function<void(const std::string&)> print)
      : choice_(choice), print_(std::move(print)) {}
  std::string Describe() const override { return "column chooser \"" + choice_.title + "\""; }
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override { return done_; }
  std::string GiveUp() override;
  bool Confirmed() const { return confirmed_; }

 private:
  ColumnChoice& choice_;
  std::function<void(const std::string&)> print_;
  bool done_ = false;
  bool confirmed_ = false;
};

}  // namespace hostapp
