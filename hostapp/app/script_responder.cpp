#include "hostapp/app/script_responder.h"

#include "hostapp/app/modal_frames.h"

namespace hostapp {

int ScriptResponder::OnMessageBox(const MessageBoxRequest& request) {
  if (trace_) trace_("msgbox: " + request.caption + ": " + ShowLineBreaks(request.text));
  MessageBoxFrame frame(request);
  script_.RunModal(frame);
  return frame.Answer();
}

void ScriptResponder::OnModalDialog(ModalDialogRequest& request) {
  if (trace_) trace_("dialog: " + request.caption);
  DialogFrame frame(request);
  script_.RunModal(frame);
}

}  // namespace hostapp
