#include "pages/record_columns.h"

#include "common/currency_text.h"
#include "common/record_values.h"

namespace record_columns {
namespace {

[[noreturn]] void NotOfColumn(const char* column) { throw ColumnValueError(column); }

}  // namespace

std::string ZeroAmountText() { return FormatCurrencyText("0.00"); }

void ReadText(RecordRow& row, const char* column, std::string* field) {
  *field = record_values::ReadTextOrEmpty(row.Get(column));
}

void ReadAmount(RecordRow& row, const char* column, std::string* field) {
  const Variant value = row.Get(column);
  if (value.IsNull()) {
    *field = ZeroAmountText();
  } else if (!record_values::ReadAmount(value, field)) {
    NotOfColumn(column);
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

void ReadSyncStamp(RecordRow& row, const char* column, std::string* field) {
  *field = record_values::ReadStampOrEmpty(row.Get(column));
}

void ReadRecordDate(RecordRow& row, const char* column, std::string* field) {
  *field = record_values::ReadRecordDate(row.Get(column));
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

void ReadProbWin(RecordRow& row, const char* column, std::string* field) {
  const Variant value = row.Get(column);
  if (value.IsNull()) {
    *field = record_values::kFullProbability;
  } else if (!record_values::ReadProbWin(value, field)) {
    NotOfColumn(column);
  }
}

void WriteText(RecordRow& row, const char* column, std::string* field) {
  if (field->empty()) *field = " ";
  row.Set(column, record_values::WriteText(*field));
}

void WriteAmount(RecordRow& row, const char* column, const std::string& field) {
  Variant value;
  if (!record_values::WriteAmount(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

void WriteRecordDate(RecordRow& row, const char* column, const std::string& field) {
  Variant value;
  if (!record_values::WriteRecordDate(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

void WriteStamp(RecordRow& row, const char* column, const std::string& field) {
  Variant value;
  if (!record_values::WriteStamp(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

void WriteProbWin(RecordRow& row, const char* column, const std::string& field) {
  Variant value;
  if (!record_values::WriteProbWin(field, &value)) NotOfColumn(column);
  row.Set(column, value);
}

}  // namespace record_columns
