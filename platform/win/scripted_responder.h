// A responder for tests: a script of the message boxes, dialogs, popup
// menus and pickers expected, in order, each with its answer. Every request is recorded;
// one that is not next in the script is recorded as unexpected and refused
// (a message box answers IDCANCEL, IDNO for yes/no, IDOK when OK is its only
// button; a dialog ends with IDCANCEL; a menu chooses nothing) and the
// script stays where it was. Beeps are recorded too.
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
  // A popup menu from which the command `commandId` is chosen (0: the menu
  // is dismissed without a choice).
  ScriptedResponder& ExpectPopupMenu(UINT commandId);
  // A popup menu from which the item with this text (as given, or as shown
  // without "&" marks and shortcut) is chosen.
  ScriptedResponder& ExpectPopupMenuItem(std::string itemText);

  // A picker in which the entry with this key or text is chosen and
  // confirmed; an empty text cancels the picker.
  ScriptedResponder& ExpectPicker(std::string keyOrText);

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

  struct AskedPopupMenu {
    PopupMenuRequest request;
    UINT answer;  // 0 when nothing was chosen
    bool expected;
  };

  const std::vector<AskedMessageBox>& messageBoxes() const { return messageBoxes_; }
  const std::vector<AskedPopupMenu>& popupMenus() const { return popupMenus_; }
  const std::vector<AskedDialog>& dialogs() const { return dialogs_; }
  const std::vector<UINT>& beeps() const { return beeps_; }
  // Everything asked, in order, one line each ("message box: CAPTION: TEXT",
  // "dialog 123: CAPTION", "popup menu: ITEM | - | [x] ITEM | ITEM (disabled)").
  const std::vector<std::string>& log() const { return log_; }

  size_t PendingCount() const { return script_.size(); }
  size_t UnexpectedCount() const { return unexpected_.size(); }
  // Every departure from the script (requests not expected, expectations
  // never asked, a scripted menu choice that was not there or not enabled,
  // which then chooses nothing), one per line; empty when the script was
  // followed exactly.
  std::string Problems() const;
  bool Satisfied() const { return script_.empty() && unexpected_.empty(); }
  // Forgets the script and the records.
  void Reset();

  int OnMessageBox(const MessageBoxRequest& request) override;
  void OnModalDialog(ModalDialogRequest& request) override;
  void OnBeep(UINT type) override { beeps_.push_back(type); }
  UINT OnPopupMenu(const PopupMenuRequest& request) override;
  int OnPicker(const PickerRequest& request) override;

 private:
  struct Step {
    bool isDialog = false;
    bool isMenu = false;
    bool isPicker = false;  // textPart: the entry chosen, empty to cancel
    std::string textPart;     // message box; menu: the item's text
    std::string captionPart;  // message box: part; dialog: whole caption
    UINT templateId = 0;      // dialog, 0: matched by caption
    INT_PTR answer = 0;       // menu: the command, when chosen by id
    DialogDriver drive;
    std::string Describe() const;
  };

  std::deque<Step> script_;
  std::vector<AskedMessageBox> messageBoxes_;
  std::vector<AskedDialog> dialogs_;
  std::vector<AskedPopupMenu> popupMenus_;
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
