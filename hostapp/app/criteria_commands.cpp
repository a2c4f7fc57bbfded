/*
 * Registers the single script command `criteria`, whose first word picks an action and whose
 * remaining words go to one CriteriaSession. The handler checks the word count of each verb before
 * it calls the session, so the session can index its words without checking again. The handler and
 * the shutdown step share ownership of that session, and its state carries over from one script
 * line to the next.
 */
#include "hostapp/app/criteria_commands.h"

#include <memory>

#include "hostapp/app/criteria_session.h"
#include "hostapp/app/host_session.h"

namespace hostapp {

void AddCriteriaCommands(HostSession& s) {
  auto criteria = std::make_shared<CriteriaSession>(s);
  // The handler's copy of the pointer can outlive this step, so the COM references are dropped
  // here explicitly instead of waiting for the destructor.
  s.AddShutdownStep([criteria] { criteria->Release(); });
  ScriptCommand cmd;
  cmd.name = "criteria";
  cmd.usage = "criteria new PROGID|where FIELD OP VALUE|fields|picklist FIELD|reset|run|page";
  cmd.help =
      "search contacts by record fields: a criteria object, typed criteria, its fields and "
      "pick lists, its reset, the contact query and its page";
  cmd.minArgs = 1;
  cmd.maxArgs = ScriptCommand::kFreeText;
  cmd.run = [criteria](const Words& a) {
    const std::string& verb = a[0];
    // Counts the words after the verb: `criteria where Amount > 5` has four words in `a`, so 3 is
    // compared. The subtraction relies on minArgs, since an empty list would wrap around.
    auto expect = [&](size_t least, size_t most) {
      if (a.size() - 1 < least || a.size() - 1 > most)
        throw ScriptError("criteria " + verb + " takes " +
                          (verb == "new"        ? "a ProgID"
                           : verb == "where"    ? "FIELD OP VALUE"
                           : verb == "picklist" ? "a field name"
                                                : "nothing more"));
    };
    if (verb == "new") {
      expect(1, 1);
      criteria->New(a[1]);
    } else if (verb == "where") {
      expect(3, ScriptCommand::kFreeText);
      criteria->Where(Words(a.begin() + 1, a.end()));
    } else if (verb == "fields") {
      expect(0, 0);
      criteria->PrintFields();
    } else if (verb == "picklist") {
      expect(1, 1);
      criteria->PrintPickList(a[1]);
    } else if (verb == "reset") {
      expect(0, 0);
      criteria->Reset();
    } else if (verb == "run") {
      expect(0, 0);
      criteria->Run();
    } else if (verb == "page") {
      expect(0, 0);
      criteria->ShowPage();
    } else {
      throw ScriptError("criteria takes new, where, fields, picklist, reset, run or page, not \"" +
                        verb + "\"");
    }
  };
  s.Script().AddCommand(std::move(cmd));
}

}  // namespace hostapp
