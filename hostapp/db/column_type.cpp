// Declared column types: schema words and the declarations written into
// CREATE TABLE, from which the type is read back when a file is opened again.
#include "hostapp/db/column_type.h"

#include <array>

namespace hostapp {
namespace {

struct TypeSpelling {
  ColumnType type;
  const char* word;         // the schema's word, also the declaration's first name
  const char* declaration;  // what CREATE TABLE declares
};

// The second name of each declaration gives SQLite the affinity of the
// storage: texts as TEXT, dates, currency and doubles as REAL, the rest INTEGER.
constexpr std::array<TypeSpelling, 9> kSpellings = {{
    {ColumnType::kText, "text", "TEXT"},
    {ColumnType::kMemo, "memo", "MEMO TEXT"},
    {ColumnType::kGuid, "guid", "GUID TEXT"},
    {ColumnType::kDate, "date", "DATE REAL"},
    {ColumnType::kCurrency, "currency", "CURRENCY REAL"},
    {ColumnType::kYesNo, "yesno", "YESNO INTEGER"},
    {ColumnType::kShort, "short", "SHORT INTEGER"},
    {ColumnType::kLong, "long", "LONG INTEGER"},
    {ColumnType::kDouble, "double", "DOUBLE"},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

}  // namespace

const char* ColumnTypeWord(ColumnType type) {
  for (const auto& s : kSpellings)
    if (s.type == type) return s.word;
  return "";
}

ColumnType ColumnTypeFromWord(std::string_view word) {
  for (const auto& s : kSpellings)
    if (SameWord(word, s.word)) return s.type;
  return ColumnType::kNone;
}

std::string SqliteDeclaration(ColumnType type) {
  for (const auto& s : kSpellings) {
    if (s.type != type) continue;
    std::string decl = s.declaration;
    // Text is compared without regard to case, as the dialect does.
    if (type == ColumnType::kText || type == ColumnType::kMemo || type == ColumnType::kGuid)
      decl += " COLLATE NOCASE";
    // A yes/no column is never NULL: a row written without it holds False.
    if (type == ColumnType::kYesNo) decl += " " + std::string(kYesNoConstraint);
    return decl;
  }
  return "";
}

ColumnType ColumnTypeFromDeclaration(std::string_view declaration) {
  size_t end = declaration.find(' ');
  std::string_view first = declaration.substr(0, end);
  ColumnType type = ColumnTypeFromWord(first);
  if (type == ColumnType::kText && end != std::string_view::npos) return ColumnType::kNone;
  return type;
}

}  // namespace hostapp
