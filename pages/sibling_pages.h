// The pages that work on the record page's data block, whose address the
// host passes them ("OV Pass Address"): the coach page, which shows the
// coach texts of the record's quick-pick values, and (opportunity edition)
// the strategy page, which edits the objectives and the competition. Neither
// owns the block.
#pragma once
#include <string>

#include "pages/record_page.h"

#if defined(EDITION_KVR)
#define COACH_PAGE_CLASS CZDKvrCoachPage
#else
#define COACH_PAGE_CLASS CQPlxCoachPage
#endif

class COACH_PAGE_CLASS : public COVOleGenPropertyPage {
 public:
  COACH_PAGE_CLASS();
  ~COACH_PAGE_CLASS() override;

  BOOL GetClassID(CLSID* clsid) override;
  void OnShowWindow(BOOL shown, UINT status) override;
  // The labels and values of the block's quick-pick fields with their
  // hints, into the page's edit.
  void BuildCoachText();

  const std::string& CoachText() const { return coachText_; }
  RecordData* Block() const { return block_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  const OvPageMessages& FilteredMessages() const override;
  BOOL OnPassAddress(LPARAM address) override;

 private:
  RecordData* block_ = nullptr;
  std::string coachText_;
};

using CoachPage = COACH_PAGE_CLASS;

#if !defined(EDITION_KVR)
class CQPlxStrategyPage : public COVOleGenPropertyPage {
 public:
  CQPlxStrategyPage();
  ~CQPlxStrategyPage() override;

  BOOL GetClassID(CLSID* clsid) override;
  void DisablePage() override;
  RecordData* Block() const { return block_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  const OvPageMessages& FilteredMessages() const override;
  BOOL OnPassAddress(LPARAM address) override;

 private:
  RecordData* block_ = nullptr;
};
#endif
