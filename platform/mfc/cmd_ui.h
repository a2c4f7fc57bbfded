// Command routing: the codes a command handler is asked with, and the
// command-state object through which a window tells whether a command is
// enabled or checked before it is offered or run.
#pragma once
#include "platform/com/types.h"

// OnCmdMsg codes: run the command, or say its state into the CCmdUI given
// as the extra argument.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// Where a handler would be found; a query that carries one only asks
// whether a handler exists.
struct AFX_CMDHANDLERINFO {
  void* target = nullptr;
};

class PLATFORM_API CCmdUI {
 public:
  explicit CCmdUI(UINT id = 0) : m_nID(id) {}
  virtual ~CCmdUI();

  virtual void Enable(BOOL on = TRUE);
  // 0 unchecked, 1 checked, 2 indeterminate.
  virtual void SetCheck(int check = 1);

  // What the handler set; a command nobody answered for stays enabled.
  bool Enabled() const { return enabled_; }
  bool EnableSet() const { return enableSet_; }
  int Check() const { return check_; }

  UINT m_nID;

 private:
  bool enabled_ = true;
  bool enableSet_ = false;
  int check_ = 0;
};
