// The progress dialog of a long loading: a modeless dialog over the zone
// control with a text that tells Esc cancels and a progress bar that goes
// round while rows are read.
#pragma once
#include <string>

#include "platform/mfc/dialog.h"
#include "zone/zone_resource_ids.h"

class CReadProgressDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = zone_res::kProgressDialog;
  static constexpr UINT kProgressBarId = zone_res::kProgressBar;
  static constexpr UINT kTextId = zone_res::kProgressText;

  // `parent` is the control the dialog stands over.
  explicit CReadProgressDlg(CWnd* parent);

  // The caption the dialog takes when it opens; empty keeps the template's.
  void SetCaptionText(std::string caption) { captionText_ = std::move(caption); }
  const std::string& CaptionText() const { return captionText_; }
  CWnd* Parent() const { return parent_; }

  // Makes the dialog from the current module's template and shows it.
  BOOL Create();
  void SetRange(int low, int high);
  // Repaints the text and advances the bar by one step.
  void Advance();
  int Position() const;
  // Destroys the window.
  void Close();

 protected:
  // Step 1, position 1, and the caption text when one is set.
  BOOL OnInitDialog() override;

 private:
  HWND ProgressBar() const;

  std::string captionText_;
  CWnd* parent_;
};
