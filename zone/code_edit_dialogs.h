// The edit dialogs of the quick-pick codes: one code's description, its
// coach text (a status's remark) and, for ratings and statuses, the
// percentage and the closing flag. Each code page holds its dialog and runs
// it once per Add or Edit through the dialog's Run.
#pragma once
#include <string>

#include "platform/tlx/shade_dialog.h"

// What the five dialogs share: the caption word, the create mode, the
// description and the coach text, the OK state and the checks on OK.
class CCodeEditDlg : public CShadeTBDlg {
 public:
  // The most characters the description takes.
  static constexpr int kDescriptionLimit = 50;

 protected:
  explicit CCodeEditDlg(UINT templateId) : CShadeTBDlg(templateId, nullptr) {}

  // Keeps the word and mode, fills the members, runs the dialog; true when
  // it ended with OK (the members then hold what was typed).
  bool RunModal(const std::string& word, const std::string& value, const std::string& hint,
                BOOL create);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void OnOK() override;
  // The further fields of a rating or a status.
  virtual void ExchangeMore(CDataExchange* dx) { (void)dx; }
  // Whether the further fields may be written; false after telling the user.
  virtual bool MoreAcceptable() { return true; }
  void UpdateOkState();

  std::string word_;
  BOOL create_ = FALSE;
  std::string value_;
  std::string hint_;

 private:
  bool initialising_ = false;
};

// A code whose value is stored without surrounding blanks and whose coach
// text without trailing ones (types, phases, ratings).
class CTrimmedCodeDlg : public CCodeEditDlg {
 public:
  BOOL Run(const std::string& word, std::string& value, std::string& hint, BOOL create);

 protected:
  using CCodeEditDlg::CCodeEditDlg;
  // The trimmed texts back to the caller; TRUE when the value is not empty.
  BOOL GiveBack(std::string& value, std::string& hint) const;
};

class CCodeTypeDlg : public CTrimmedCodeDlg {
 public:
  static constexpr UINT kTemplate = 159;
  CCodeTypeDlg() : CTrimmedCodeDlg(kTemplate) {}
};

class CCodePhaseDlg : public CTrimmedCodeDlg {
 public:
  static constexpr UINT kTemplate = 156;
  CCodePhaseDlg() : CTrimmedCodeDlg(kTemplate) {}
};

class CCodeRatingDlg : public CTrimmedCodeDlg {
 public:
  static constexpr UINT kTemplate = 157;
  CCodeRatingDlg() : CTrimmedCodeDlg(kTemplate) {}
  BOOL Run(const std::string& word, std::string& value, std::string& hint, int& percent,
           BOOL create);

 protected:
  BOOL OnInitDialog() override;
  void ExchangeMore(CDataExchange* dx) override;
  bool MoreAcceptable() override;

 private:
  int percent_ = 0;
};

class CCodeStatusDlg : public CCodeEditDlg {
 public:
  static constexpr UINT kTemplate = 158;
  CCodeStatusDlg() : CCodeEditDlg(kTemplate) {}
  // Nothing is trimmed; TRUE on OK with a value that is not empty.
  BOOL Run(const std::string& word, std::string& value, std::string& remark, BOOL& closing,
           int& percent, BOOL create);

 protected:
  void ExchangeMore(CDataExchange* dx) override;
  bool MoreAcceptable() override;

 private:
  int closing_ = 0;
  int percent_ = 0;
};

class CCodeReasonDlg : public CCodeEditDlg {
 public:
  static constexpr UINT kTemplate = 156;
  CCodeReasonDlg() : CCodeEditDlg(kTemplate) {}
  // Nothing is trimmed; TRUE on OK.
  BOOL Run(const std::string& word, std::string& value, std::string& hint, BOOL create);
};

// Code texts as they are stored.
std::string TrimBlanks(const std::string& text);
std::string TrimTrailingBlanks(const std::string& text);
