// What a dialog keeps beside its window: its procedure, whether it runs
// modally and how it ended (not part of the layer's public interface). The
// record outlives the window, so that a modal run can still read the result
// of a dialog destroyed while it ran.
#pragma once
#include <functional>
#include <memory>

#include "platform/win/dialog.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_object.h"

namespace win_detail {

struct DialogRecord {
  DLGPROC proc;
  UINT templateId = 0;
  bool modal = false;
  bool ended = false;
  INT_PTR result = 0;
  LONG_PTR msgResult = 0;
  LONG_PTR user = 0;
  int defaultId = 0;  // 0: the first BS_DEFPUSHBUTTON
  // Offered each queued message for the dialog while it runs modally.
  std::function<BOOL(MSG*)> messageFilter;
};

// The dialog record of a window; null for a window that is not a dialog.
std::shared_ptr<DialogRecord> DialogOf(HWND w);

// The record that the next dialog window created takes on its first message.
void SetPendingDialog(std::shared_ptr<DialogRecord> record);

// Ends the dialog once; later calls leave the first result.
void EndRecord(DialogRecord& record, INT_PTR result);

}  // namespace win_detail
