/*
 * Turns each modal request into a frame on the stack and passes it to the interpreter's RunModal,
 * which blocks while script lines act on it. The answer is read from the frame only after that, so
 * it also covers a frame given up because the script ended. An empty trace function just drops the
 * trace lines.
 */
#include "hostapp/app/script_responder.h"

#include "hostapp/app/column_chooser_frame.h"
#include "hostapp/app/modal_frames.h"

namespace hostapp {

int ScriptResponder::OnMessageBox(const MessageBoxRequest& request) {
  if (trace_) trace_("msgbox: " + request.caption + ": " + ShowLineBreaks(request.text));
  MessageBoxFrame frame(request);
  script_.RunModal(frame);
  return frame.Answer();
}

UINT ScriptResponder::OnPopupMenu(const PopupMenuRequest& request) {
  // The items go straight to Print and not through trace_, so they appear whatever the trace
  // function decides.
  for (const std::string& line : PopupMenuFrame::Lines(request)) script_.Print(line);
  PopupMenuFrame frame(request);
  script_.RunModal(frame);
  return frame.Choice();
}

void ScriptResponder::OnModalDialog(ModalDialogRequest& request) {
  if (trace_) trace_("dialog: " + request.caption);
  DialogFrame frame(request, [this](const std::string& line) { script_.Print(line); });
  script_.RunModal(frame);
}

void ScriptResponder::OnBeep(UINT) {
  if (trace_) trace_("beep");
}

int ScriptResponder::OnPicker(const PickerRequest& request) {
  if (trace_) trace_("picker: " + request.caption);
  PickerFrame frame(request, [this](const std::string& line) { script_.Print(line); });
  script_.RunModal(frame);
  return frame.Answer();
}

bool ScriptResponder::OnColumnChooser(ColumnChoice& choice) {
  if (trace_) trace_("dialog: " + choice.title);
  ColumnChooserFrame frame(choice, [this](const std::string& line) { script_.Print(line); });
  script_.RunModal(frame);
  return frame.Confirmed();
}

}  // namespace hostapp
