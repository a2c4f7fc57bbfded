// Reading GUID texts through the dialect's own tokenizer, so that what a
// query may write as a literal is also accepted as a value.
#include "hostapp/db/guid_text.h"

#include <vector>

#include "hostapp/db/jet_tokens.h"
#include "platform/com/guid.h"

namespace hostapp {

bool NormalizeGuidLiteral(std::string_view text, std::string* literal) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  GUID g;
  if (GuidFromText(text, &g)) {
    *literal = GuidToJetLiteral(g);
    return true;
  }
  std::vector<JetToken> tokens;
  if (!TokenizeJet(text, &tokens, nullptr) || tokens.size() != 1 ||
      tokens[0].kind != JetTokenKind::kGuid)
    return false;
  *literal = tokens[0].value;
  return true;
}

}  // namespace hostapp
