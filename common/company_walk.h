// The company roll-up that the list zone and the funnel chart share: the
// test that selects a company's contacts, and the depth-first walk of a
// company's child companies, each company once per loading.
#pragma once
#include <functional>
#include <set>
#include <string>

#include "platform/host/host_interfaces.h"

// The test inside "Contacts.ConGUID IN (SELECT Contacts.ConGUID FROM Contacts
// WHERE " that selects the company's contacts with their records: by their
// parent GUID, or by their company name as a double-quoted literal. False
// when a GUID key is no GUID.
bool CompanyContactsTest(bool byParent, const std::string& key, std::string* test);

// A child company as the walk meets it: its GUID, whether its contacts are
// found by parent GUID, and the key they are found by (its GUID or name).
struct ChildCompany {
  std::string guid;
  bool byParent = false;
  std::string key;
};

// Runs the query of the child companies of `parentGuid` (with the user's
// security clause for contacts; with " AND Contacts.OutlineLevel = 0" when
// the parent's contacts were found by name) and calls `visit` for each child
// company not walked before, while `nextRow` lets the walk go on. `walked`
// keeps the companies walked in this loading (the parent is added), so that
// a hierarchy that loops back on itself ends.
void WalkChildCompanies(IContactDatabase* database, IWorkSpace* workSpace,
                        const std::string& parentGuid, bool parentByParent,
                        std::set<std::string>* walked, const std::function<bool()>& nextRow,
                        const std::function<void(const ChildCompany&)>& visit);
