// Action templates (document types and activity kinds) as the contact
// database finds them: a list of templates, each with its ActionTemplate row's
// value.
#pragma once
#include <string>
#include <vector>

#include "hostapp/host_context.h"

namespace hostapp {

struct TemplateRecord {
  std::string guid;  // Jet literal
  std::string description;
  LONG value = 0;  // NULL reads as 0
};

class HostTemplate : public DispatchObject<HostTemplate, IHostTemplate> {
 public:
  explicit HostTemplate(TemplateRecord record) : r_(std::move(record)) {}
  static const DispatchTable<HostTemplate>& Dispatch();
  HRESULT GetValue(LONG* value) override;

 private:
  TemplateRecord r_;
};

class HostTemplateList : public DispatchObject<HostTemplateList, IHostTemplateList> {
 public:
  explicit HostTemplateList(std::vector<TemplateRecord> templates)
      : templates_(std::move(templates)) {}
  static const DispatchTable<HostTemplateList>& Dispatch();
  HRESULT GetItem(LONG index, IDispatch** item) override;

 private:
  std::vector<TemplateRecord> templates_;
};

// Reads the one criteria text the host understands,
// "(ActionTemplateGUID) = {guid {...}}", into the template's GUID literal;
// false for any other text.
bool ParseTemplateCriteria(const std::string& criteria, std::string* literal);

// The templates the criteria select: E_INVALIDARG for criteria that do not
// read, E_FAIL when no template matches.
HRESULT FindActionTemplates(HostContext* ctx, const VARIANT& criteria, IDispatch** list);

}  // namespace hostapp
