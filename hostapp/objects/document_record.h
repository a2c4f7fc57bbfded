// A host document as its Doc row holds it, and reading and writing that row.
#pragma once
#include <bitset>
#include <string>

#include "hostapp/host_context.h"

namespace hostapp {

// The Doc columns a document keeps, in column order.
enum class DocField {
  kGuid,           // DocGUID
  kFollowUpGuid,   // FollowUpGUID
  kTypeGuid,       // ActionTemplateGUID
  kContactGuid,    // ConGUID
  kUserGuid,       // UserGUID
  kDate,           // SDate
  kDescription,    // DocDesc
  kFlags,          // DocFlags
  kTemplateValue,  // TemplateValue
  kViewType,       // ViewSecType
  kEditType,       // EditSecType
  kViewGuid,       // ViewGUID
  kEditGuid,       // EditGUID
  kContactName,    // ContactName
  kCount
};
using DocFieldSet = std::bitset<size_t(DocField::kCount)>;

// Security types: who may view or edit a document.
inline constexpr LONG kSecurityOneUser = 0;
inline constexpr LONG kSecurityGroup = 1;
inline constexpr LONG kSecurityEverybody = 2;

// GUIDs are Jet literals, empty for NULL; a NULL number reads as 0, a NULL
// security type as everybody, a NULL date as 0.
struct DocumentRecord {
  std::string guid;
  std::string followUpGuid;
  std::string typeGuid;
  std::string contactGuid;
  std::string userGuid;
  DATE date = 0;
  std::string description;
  LONG flags = 0;
  LONG templateValue = 0;
  LONG viewType = kSecurityEverybody;
  LONG editType = kSecurityEverybody;
  std::string viewGuid;
  std::string editGuid;
  std::string contactName;  // empty: the contact's own name is shown
};

// Reads the Doc row of a document GUID (any GUID form); false when there is
// none or the GUID does not read.
bool ReadDocumentRecord(HostContext* ctx, const std::string& guid, DocumentRecord* out);

// Writes `fields` of the record to its Doc row, or, when the table has no row
// of its GUID, adds the row with every field. `*added` tells which happened.
bool WriteDocumentRecord(HostContext* ctx, const DocumentRecord& record, const DocFieldSet& fields,
                         bool* added, std::string* error);

}  // namespace hostapp
