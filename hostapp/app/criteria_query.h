// The host's contact query over a criteria object: the contacts joined to
// the record table on the object's join key, limited by each fixed value
// the object keeps (its default operator) and by each typed criterion, as
// the object writes them as SQL literals.
#pragma once
#include <string>
#include <vector>

#include "platform/host/criteria_literals.h"

namespace hostapp {

// A typed criterion, as it goes into the query.
struct CriteriaTerm {
  SHORT field;  // number, from 1
  std::string column;
  std::string op;
  std::string literal;
};

// The literal of `value` for the field at `position`; false, with `reason`
// set, when the object refuses it.
bool CriteriaLiteral(ICriteriaLiterals& object, SHORT position, const std::string& value,
                     std::string* literal, std::string* reason);

// The query; false, with `refusal` ("LABEL OP VALUE: REASON") set, when a
// fixed value is refused or the object gives no join key.
bool BuildCriteriaQuery(ICriteriaLiterals& object, const std::vector<CriteriaTerm>& terms,
                        std::string* sql, std::string* refusal);

}  // namespace hostapp
