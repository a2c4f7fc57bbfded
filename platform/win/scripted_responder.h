// A responder for tests: a script of the message boxes and dialogs expected,
// in order, each with its answer. Every request is recorded; one that is not
// next in the script is recorded as unexpected and refused (a message box
// answers IDCANCEL, IDNO for yes/no, IDOK when OK is its only button; a
// dialog ends with IDCANCEL) and the script stays where it was.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/modal.h"

class PLATFORM_API ScriptedResponder : public ModalResponder {
 public:
  // Drives an expected dialog through its window; when it returns without
  // ending the dialog, the responder ends it with the scripted answer.
  using DialogDriver = std::function<void(ModalDialogRequest& request)>;

  // A message box whose text contains `textPart` and whose caption contains
  // `captionPart` (empty parts match anything).
  ScriptedResponder& ExpectMessageBox(std::string textPart, int answer,
                                      std::string captionPart = {});
  // A dialog built from the template `templateId`.
  ScriptedResponder& ExpectDialog(UINT templateId, INT_PTR answer, DialogDriver drive = {});
  // A dialog with exactly this caption.
  ScriptedResponder& ExpectDialogCaption(std::string caption, INT_PTR answer,
                                         DialogDriver drive = {});

  struct AskedMessageBox {
    MessageBoxRequest request;
    int answer;
    bool expected;
  };
  struct AskedDialog {
    UINT templateId;
    std::string caption;
    // What the dialog was ended with through its `end`; empty when the
    // dialog ended itself another way.
    std::optional<INT_PTR> result;
    bool expected;
  };

  const std::vector<AskedMessageBox>& messageBoxes() const { return messageBoxes_; }
  const std::vector<AskedDialog>& dialogs() const { return dialogs_; }
  const std::vector<UINT>& beeps() const { return beeps_; }
  // Everything asked, in order, one line each ("message box: CAPTION: TEXT",
  // "dialog 123: CAPTION").
  const std::vector<std::string>& log() const { return log_; }

  size_t PendingCount() const { return script_.size(); }
  size_t UnexpectedCount() const { return unexpected_.size(); }
  // Every departure from the script (requests not expected, expectations
  // never asked), one per line; empty when the script was followed exactly.
  std::string Problems() const;
  bool Satisfied() const { return script_.empty() && unexpected_.empty(); }
  // Forgets the script and the records.
  void Reset();

  int OnMessageBox(const MessageBoxRequest& request) override;
  void OnModalDialog(ModalDialogRequest& request) override;
  void OnBeep(UINT type) override { beeps_.push_back(type); }

 private:
  struct Step {
    bool isDialog = false;
    std::string textPart;     // message box
    std::string captionPart;  // message box: part; dialog: whole caption
    UINT templateId = 0;      // dialog, 0: matched by caption
    INT_PTR answer = 0;
    DialogDriver drive;
    std::string Describe() const;
  };

  std::deque<Step> script_;
  std::vector<AskedMessageBox> messageBoxes_;
  std::vector<AskedDialog> dialogs_;
  std::vector<UINT> beeps_;
  std::vector<std::string> log_;
  std::vector<std::string> unexpected_;
};

// Installs a responder for the life of the guard, then puts back the one
// that was there before.
class ScopedModalResponder {
 public:
  explicit ScopedModalResponder(ModalResponder* responder) : previous_(GetModalResponder()) {
    SetModalResponder(responder);
  }
  ~ScopedModalResponder() { SetModalResponder(previous_); }
  ScopedModalResponder(const ScopedModalResponder&) = delete;
  ScopedModalResponder& operator=(const ScopedModalResponder&) = delete;

 private:
  ModalResponder* previous_;
};
