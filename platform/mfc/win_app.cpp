/*
 * Gives the start and end their do-nothing defaults and derives the application's name: tool.dll
 * gives "tool".
 */
#include "platform/mfc/win_app.h"

#include <filesystem>

CWinApp::CWinApp() = default;

CWinApp::~CWinApp() = default;

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetCurrentHandles(HINSTANCE module) {
  instance_ = module;
  appName_ = std::filesystem::path(GetModuleFileName(module)).stem().string();
}
