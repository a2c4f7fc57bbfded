// Files written before yes/no columns refused NULL: their tables are rebuilt
// when the file is opened, so that every yes/no column reads False where
// nothing was written and refuses NULL from then on.
#pragma once
#include <string>

namespace hostapp {

class ContactDb;

// Rebuilds each table whose yes/no columns the host declared without the
// constraint, keeping its rows (NULL becoming False), rowids, collations and
// indexes; one transaction, so a failure leaves the file as it was. Tables
// the host did not declare that way are left alone.
bool UpgradeYesNoColumns(ContactDb* db, std::string* error);

}  // namespace hostapp
