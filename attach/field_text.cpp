/*
 * Turns record set columns into display text and GUID texts into the literal form used in SQL. The
 * RecordFieldText overloads lead to AppendRecordFieldText, which chooses the format by the value's
 * type and passes GUID columns through FormatGuidLiteral. IsJetGuidLiteral is the gate callers use
 * before putting such a text into a statement.
 */
#include "attach/field_text.h"

#include "common/sql_literal.h"
#include "platform/com/bstr.h"
#include "platform/mfc/ole_currency.h"
#include "platform/tlx/current_time.h"

namespace {

// The characters [from, from + count) that the text has.
std::string Piece(const std::string& text, size_t from, size_t count = std::string::npos) {
  // substr throws when from lies past the end; this gives empty text instead.
  return from < text.size() ? text.substr(from, count) : std::string();
}

}  // namespace

std::string FormatGuidLiteral(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n'))
    text.pop_back();
  if (text.find("guid") != std::string::npos) return text;
  // For example 00112233445566778899AABBCCDDEEFF becomes {guid
  // {00112233-4455-6677-8899-AABBCCDDEEFF}}, and an empty text becomes {guid {----}}.
  return "{guid {" + Piece(text, 0, 8) + "-" + Piece(text, 8, 4) + "-" + Piece(text, 12, 4) + "-" +
         Piece(text, 16, 4) + "-" + Piece(text, 20) + "}}";
}

std::string RecordFieldText(IHostRecordset* records, const std::string& column) {
  return RecordFieldText(records, column, Variant(column));
}

std::string RecordFieldText(IHostRecordset* records, const std::string& column,
                            const Variant& name) {
  std::string text;
  AppendRecordFieldText(records, column, name, &text);
  return text;
}

void AppendRecordFieldText(IHostRecordset* records, const std::string& column,
                           const Variant& name, std::string* out) {
  if (!records) return;
  Variant value;
  records->GetField(name, &value);
  switch (value.vt) {
    case VT_I2:
      *out += std::to_string(value.iVal);
      return;
    case VT_I4:
      *out += std::to_string(value.lVal);
      return;
    case VT_CY:
      *out += COleCurrency(value.cyVal).Format(0, 0x400);
      return;
    case VT_DATE:
      *out += CQOleDateTime(value.date).GetDateOnlyString();
      return;
    case VT_BSTR: {
      // Texts are stored with a blank for empty; trailing blanks are not shown.
      // The text is taken from the BSTR once, without its trailing blanks.
      const BSTR stored = value.bstrVal;
      size_t length = stored ? SysStringLen(stored) : 0;
      while (length > 0 && stored[length - 1] == ' ') --length;
      // An empty GUID column must skip the formatter, whose result {guid {----}} would no longer
      // count as empty in HoldsRight.
      if (length > 0 && column.find("GUID") != std::string::npos)
        *out += FormatGuidLiteral(std::string(stored, length));
      else
        out->append(stored ? stored : "", length);
      return;
    }
    default:
      return;
  }
}

bool IsJetGuidLiteral(const std::string& text) {
  std::string literal;
  // rfind at position 0 is a starts-with test; of SqlGuidLiteral only the verdict is used, not the
  // literal it fills in.
  return text.rfind("{guid {", 0) == 0 && SqlGuidLiteral(text, &literal);
}
