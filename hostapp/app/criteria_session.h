// The host's contact search by record fields: a selection-criteria object
// created by ProgID and given the contact database, the criteria typed as
// FIELD OP VALUE (each checked and turned into an SQL literal by the
// object), the fixed criteria the object keeps, and the contact query that
// joins the record table on the object's join key.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "hostapp/app/criteria_query.h"
#include "platform/com/connection_points.h"
#include "platform/host/criteria_literals.h"

namespace hostapp {

class HostSession;

class CriteriaSession {
 public:
  explicit CriteriaSession(HostSession& session) : s_(session) {}
  ~CriteriaSession();
  CriteriaSession(const CriteriaSession&) = delete;
  CriteriaSession& operator=(const CriteriaSession&) = delete;

  // Each throws ScriptError when the line cannot run; a criterion the
  // object refuses prints "refused: ..." and the script goes on.
  void New(const std::string& progId);
  void Where(const std::vector<std::string>& words);
  void PrintFields();
  void PrintPickList(const std::string& field);
  void Reset();
  void Run();
  void ShowPage();
  // Disconnects and releases the object (before the modules go).
  void Release();

 private:
  class ChangeSink;

  ICriteriaLiterals& Object() const;
  std::string Label(SHORT field) const;
  std::string Column(SHORT field) const;
  SHORT FieldType(SHORT position) const;

  HostSession& s_;
  ComPtr<ICriteriaLiterals> object_;
  ComPtr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
  std::vector<CriteriaTerm> terms_;
};

}  // namespace hostapp
