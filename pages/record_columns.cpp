/*
 * Moves single columns between a record row and the page's fields, raising ColumnValueError where
 * a value does not convert. Readers given a ReadValues map note the stored value and the text it
 * produced; writers given the same map put that value back while the text is unchanged. The map
 * must therefore be filled by the load that precedes the save, under the same column names.
 */
#include "pages/record_columns.h"

#include "common/currency_text.h"
#include "common/record_values.h"

namespace record_columns {
namespace {

[[noreturn]] void NotOfColumn(const char* column) { throw ColumnValueError(column); }

void Remember(ReadValues* asRead, const char* column, const std::string& text,
              const Variant& value) {
  // Without a map nothing is noted. A second read of the column replaces the earlier entry.
  if (asRead) (*asRead)[column] = ReadValue{text, value};
}

// The value read for the column when the field still shows what it read.
const Variant* Unchanged(const ReadValues* asRead, const char* column, const std::string& field) {
  // The result points into the map, so it holds only while the entry does. The comparison is
  // exact: one added blank makes the field count as changed.
  if (!asRead) return nullptr;
  const auto found = asRead->find(column);
  return found != asRead->end() && found->second.text == field ? &found->second.value : nullptr;
}

}  // namespace

std::string ZeroAmountText() { return FormatCurrencyText("0.00"); }

void ReadText(RecordRow& row, const char* column, std::string* field) {
  *field = record_values::ReadTextOrEmpty(row.Get(column));
}

void ReadAmount(RecordRow& row, const char* column, std::string* field, ReadValues* asRead) {
  const Variant value = row.Get(column);
  // The zero put in for NULL is not noted, so an untouched field is later written as an amount and
  // not as NULL.
  if (value.IsNull()) {
    *field = ZeroAmountText();
  } else if (!record_values::ReadAmount(value, field)) {
    NotOfColumn(column);
  } else {
    Remember(asRead, column, *field, value);
  }
}

void ReadStamp(RecordRow& row, const char* column, std::string* field) {
  const Variant value = row.Get(column);
  if (value.IsNull()) {
    field->clear();
  } else if (!record_values::ReadStamp(value, field)) {
    NotOfColumn(column);
  }
}

// Has no failure path of its own, unlike ReadStamp, which raises for a value that is no stamp.
void ReadSyncStamp(RecordRow& row, const char* column, std::string* field) {
  *field = record_values::ReadStampOrEmpty(row.Get(column));
}

void ReadRecordDate(RecordRow& row, const char* column, std::string* field,
                    ReadValues* asRead) {
  const Variant value = row.Get(column);
  *field = record_values::ReadRecordDate(value);
  // NULL is noted too, so a date field left alone gives back the NULL that was read.
  Remember(asRead, column, *field, value);
}

void ReadRollupFlag(RecordRow& row, const char* column, int* field) {
  const Variant value = row.Get(column);
  if (value.IsNull()) {
    *field = 0;
  } else if (!record_values::ReadRollupFlag(value, field)) {
    NotOfColumn(column);
  }
}

void ReadSecurityType(RecordRow& row, const char* column, int* field) {
  const Variant value = row.Get(column);
  if (value.IsNull()) {
    *field = 0;
  } else if (!record_values::ReadSecurityType(value, field)) {
    NotOfColumn(column);
  }
}

void ReadProbWin(RecordRow& row, const char* column, std::string* field, ReadValues* asRead) {
  const Variant value = row.Get(column);
  // As with amounts, the default for NULL is not noted and is written as a value on the next save.
  if (value.IsNull()) {
    *field = record_values::kFullProbability;
  } else if (!record_values::ReadProbWin(value, field)) {
    NotOfColumn(column);
  } else {
    Remember(asRead, column, *field, value);
  }
}

void WriteText(RecordRow& row, const char* column, std::string* field) {
  if (field->empty()) *field = " ";
  row.Set(column, record_values::WriteText(*field));
}

void WriteAmount(RecordRow& row, const char* column, const std::string& field,
                 const ReadValues* asRead) {
  // This test comes before the conversion, because the shown text may hold less than the table. A
  // stored 12.3456 shown as "$12.35" goes back as 12.3456 if untouched; after an edit the new text
  // is converted.
  if (const Variant* read = Unchanged(asRead, column, field)) {
    row.Set(column, *read);
    return;
  }
  Variant value;
  // Raises before Set, so the column keeps its value when the text is no amount.
  if (!record_values::WriteAmount(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

void WriteRecordDate(RecordRow& row, const char* column, const std::string& field,
                     const ReadValues* asRead) {
  // An unchanged date goes back as read, without being parsed from its text.
  if (const Variant* read = Unchanged(asRead, column, field)) {
    row.Set(column, *read);
    return;
  }
  Variant value;
  if (!record_values::WriteRecordDate(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

// Takes no map, so the stamp is converted from its text each time.
void WriteStamp(RecordRow& row, const char* column, const std::string& field) {
  Variant value;
  if (!record_values::WriteStamp(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

void WriteProbWin(RecordRow& row, const char* column, const std::string& field,
                  const ReadValues* asRead) {
  if (const Variant* read = Unchanged(asRead, column, field)) {
    row.Set(column, *read);
    return;
  }
  Variant value;
  // Reached only for a changed or unnoted text, which must then convert to a number.
  if (!record_values::WriteProbWin(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

}  // namespace record_columns
