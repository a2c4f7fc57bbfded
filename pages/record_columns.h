// Reading the record table's columns into the page's block and writing them
// back, each in its value form. The readers take a NULL in a column the
// page always writes (amounts, RecCreateDate, RecUpdDate,
// IncludeInRollupBOOL, ProbWin, the security types) as a new record's value
// of that column, so that such a row still loads whole; any other value
// that is not what the column holds raises an OLE exception. The writers
// raise one for a block text that is no amount, date or number.
#pragma once
#include <map>
#include <string>

#include "pages/record_table.h"
#include "platform/mfc/exceptions.h"

namespace record_columns {

using record_table::RecordRow;

// A block text the column cannot take, or a stored value that is not of the
// column: an OLE type mismatch that names the column.
class ColumnValueError : public COleException {
 public:
  explicit ColumnValueError(std::string column)
      : COleException(DISP_E_TYPEMISMATCH), column_(std::move(column)) {}
  const std::string& Column() const { return column_; }

 private:
  std::string column_;
};

// The stored values of the amounts, dates and the probability as they were
// read, with the text the block got for each: a field whose text is still
// that text is written back as the value read, so that an unchanged field
// keeps what the table holds (more decimals than the text shows, a value
// the text cannot carry).
struct ReadValue {
  std::string text;
  Variant value;
};
using ReadValues = std::map<std::string, ReadValue>;

// The text a new record's amounts start with: the currency text of 0.
std::string ZeroAmountText();

void ReadText(RecordRow& row, const char* column, std::string* field);
void ReadAmount(RecordRow& row, const char* column, std::string* field,
                ReadValues* asRead = nullptr);
void ReadStamp(RecordRow& row, const char* column, std::string* field);
void ReadSyncStamp(RecordRow& row, const char* column, std::string* field);
void ReadRecordDate(RecordRow& row, const char* column, std::string* field,
                    ReadValues* asRead = nullptr);
void ReadRollupFlag(RecordRow& row, const char* column, int* field);
void ReadSecurityType(RecordRow& row, const char* column, int* field);
void ReadProbWin(RecordRow& row, const char* column, std::string* field,
                 ReadValues* asRead = nullptr);

// The blank rule: an empty text becomes one blank in the block, then it is
// written.
void WriteText(RecordRow& row, const char* column, std::string* field);
void WriteAmount(RecordRow& row, const char* column, const std::string& field,
                 const ReadValues* asRead = nullptr);
void WriteRecordDate(RecordRow& row, const char* column, const std::string& field,
                     const ReadValues* asRead = nullptr);
void WriteStamp(RecordRow& row, const char* column, const std::string& field);
void WriteProbWin(RecordRow& row, const char* column, const std::string& field,
                  const ReadValues* asRead = nullptr);

}  // namespace record_columns
