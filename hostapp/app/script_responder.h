// The host's modal responder while a script runs: every message box and
// modal dialog is traced and then answered by the script's next lines; a
// popup menu is printed item by item and then chosen from by the next line.
#pragma once
#include <functional>
#include <string>

#include "hostapp/app/script_interpreter.h"
#include "hostapp/host_context.h"
#include "platform/win/modal.h"

namespace hostapp {

class ScriptResponder : public ModalResponder {
 public:
  using TraceFn = std::function<void(const std::string& line)>;
  // `trace` gets "msgbox: CAPTION: TEXT" and "dialog: CAPTION" lines; it
  // decides itself whether they are printed.
  ScriptResponder(ScriptInterpreter& script, TraceFn trace)
      : script_(script), trace_(std::move(trace)) {}

  int OnMessageBox(const MessageBoxRequest& request) override;
  void OnModalDialog(ModalDialogRequest& request) override;
  // Traced as "beep".
  void OnBeep(UINT type) override;
  // Traced as "picker: CAPTION"; answered by `pick` and `answer` lines.
  int OnPicker(const PickerRequest& request) override;
  UINT OnPopupMenu(const PopupMenuRequest& request) override;
  // The host's column chooser, traced as "dialog: TITLE"; answered by
  // `show`, `pick N...` and `answer cancel`. True when confirmed.
  bool OnColumnChooser(ColumnChoice& choice);

 private:
  ScriptInterpreter& script_;
  TraceFn trace_;
};

}  // namespace hostapp
