/*
 * Keeps a command handler's answers for the asking window to read.
 */
#include "platform/mfc/cmd_ui.h"

CCmdUI::~CCmdUI() = default;

void CCmdUI::Enable(BOOL on) {
  enabled_ = on != FALSE;
  enableSet_ = true;
}

void CCmdUI::SetCheck(int check) { check_ = check; }
