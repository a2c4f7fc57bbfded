// The criteria table: the record fields an edition offers to the host's
// contact query, one row per field in the order of their numbers, with the
// operator texts and the runs of them that the operator classes name.
#pragma once
#include <array>

#include "platform/com/types.h"
#include "platform/host/criteria_literals.h"

// Which pick list a field reads for itself; only fields 1, 2, 3 and 6 have
// one.
enum class FieldList { kNone, kType, kStatus, kPhase, kSalesRep };

struct CriteriaFieldRow {
  const char* label;
  const char* table;
  const char* column;  // "Table.Column"
  SHORT operatorClass;  // 0 to 3
  CriteriaFieldType dataType;
  SHORT resetFlag;  // 1: the host's reset empties the value
  const char* defaultOperator;
  SHORT restricted;  // 1: a value must be one of the field's pick list
  FieldList list;
};

// The edition's rows (19 or 13).
const CriteriaFieldRow* CriteriaRows();
SHORT CriteriaRowCount();

// The ten operator texts; the last two exist so that class 2's four follow
// each other.
inline constexpr int kOperatorCount = 10;
inline constexpr std::array<const char*, kOperatorCount> kOperatorTexts = {
    "=", "<>", "<", ">", "<=", ">=", "Like", "Not Like", "=", "<>"};

// A class's operators: the run of the texts from `first` (from 0) on.
struct OperatorRun {
  int first;
  SHORT count;
};
// False for a class outside 0 to 3.
bool OperatorRunOf(SHORT operatorClass, OperatorRun* run);
