// The Jet dialect translated for SQLite token by token: nothing the
// tokenizer cannot read is passed on.
#include "hostapp/db/jet_sql.h"

#include <vector>

#include "hostapp/db/jet_like.h"
#include "hostapp/db/jet_tokens.h"

namespace hostapp {
namespace {

using Tokens = std::vector<JetToken>;

// Doubling each single quote keeps the value from ending the literal early: it's becomes 'it''s'.
// Jet's double-quoted strings come out in this form too, because SQLite reads double quotes as a
// name first.
std::string SqlString(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

// The name is quoted even when it is a simple one, so it may hold blanks or be a keyword: [Order
// Date] becomes "Order Date".
std::string SqlName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

bool IsOperatorText(const JetToken& t) {
  return t.kind == JetTokenKind::kOperator && t.text != "(" && t.text != ")" && t.text != "," &&
         t.text != ".";
}

bool IsValueLike(const JetToken& t) {
  return t.kind == JetTokenKind::kWord || t.kind == JetTokenKind::kNumber ||
         t.kind == JetTokenKind::kString || t.kind == JetTokenKind::kBracketed ||
         t.kind == JetTokenKind::kGuid || t.kind == JetTokenKind::kDate;
}

// Index of the next token that is not a blank, or tokens.size().
size_t NextSignificant(const Tokens& tokens, size_t i) {
  while (i < tokens.size() && tokens[i].kind == JetTokenKind::kSpace) ++i;
  return i;
}

// A word after a dot is a column name, so T.True must stay as it is. Just the token directly
// before counts: a blank there, or the start of the text, gives false.
bool PreviousIsDot(const Tokens& tokens, size_t i) {
  while (i > 0) {
    --i;
    if (tokens[i].kind == JetTokenKind::kSpace) return false;
    return tokens[i].kind == JetTokenKind::kOperator && tokens[i].text == ".";
  }
  return false;
}

// Appends a piece of output, keeping "-" "-" and "/" "*" apart so that no
// comment can start where the text had none.
void Append(std::string* out, std::string_view piece) {
  // The last character written is compared with the first one to come, after translation: 5-True
  // would give 5--1, a comment in SQLite, and becomes 5- -1 instead.
  if (!out->empty() && !piece.empty()) {
    const char a = out->back(), b = piece.front();
    if ((a == '-' && b == '-') || (a == '/' && b == '*')) *out += ' ';
  }
  *out += piece;
}

bool Translate(std::string_view jet, bool condition, std::string* sqlite, std::string* error) {
  Tokens tokens;
  std::string why;
  if (!TokenizeJet(jet, &tokens, &why)) {
    if (error) *error = why;
    return false;
  }
  std::string out;
  const JetToken* last = nullptr;  // the last significant token written
  for (size_t i = 0; i < tokens.size(); ++i) {
    const JetToken& t = tokens[i];
    if (t.kind == JetTokenKind::kSpace) {
      Append(&out, t.text);
      // The blank already keeps its neighbours apart, so the next token needs no extra space.
      last = nullptr;
      continue;
    }
    // Tokens that touched in the text stay apart when joining them could
    // make another token ("--" would start a comment, "X'..'" a blob).
    if (last &&
        ((IsOperatorText(*last) && IsOperatorText(t)) || (IsValueLike(*last) && IsValueLike(t))))
      out += ' ';
    switch (t.kind) {
      case JetTokenKind::kWord:
        // Jet's True is -1 while SQLite's own TRUE is 1. Writing the number makes Flag = True
        // compare with Jet's value.
        if (IsKeyword(t, "True") && !PreviousIsDot(tokens, i)) {
          Append(&out, "-1");
        } else if (IsKeyword(t, "False") && !PreviousIsDot(tokens, i)) {
          Append(&out, "0");
        } else if (IsKeyword(t, "Mod") && !PreviousIsDot(tokens, i)) {
          Append(&out, "%");
        } else if (IsKeyword(t, "Like") && !PreviousIsDot(tokens, i)) {
          // The pattern is translated here, before the statement runs, so it must be a string
          // literal. A column, a parameter or an expression in its place is refused.
          const size_t j = NextSignificant(tokens, i + 1);
          if (j == tokens.size() || tokens[j].kind != JetTokenKind::kString) {
            if (error) *error = "Like needs a quoted pattern at offset " + std::to_string(t.offset);
            return false;
          }
          LikeTranslation like;
          // Like "50%*" holds a literal percent sign and becomes LIKE '50\%%' ESCAPE '\'. Like
          // "A#" needs a digit, which LIKE cannot ask for, so it becomes MATCH 'A#' with the Jet
          // pattern unchanged.
          if (!TranslateLikePattern(tokens[j].value, &like, &why)) {
            if (error) *error = why + " at offset " + std::to_string(tokens[j].offset);
            return false;
          }
          // LIKE where it can express the pattern; MATCH runs the rest through
          // the connection's Jet pattern matcher.
          Append(&out, like.plain ? "LIKE" : "MATCH");
          // The blanks between Like and its pattern are copied here because the jump to j skips
          // their turn in the loop.
          for (size_t k = i + 1; k < j; ++k) out += tokens[k].text;
          if (j == i + 1) out += ' ';
          if (like.plain) {
            out += SqlString(like.likePattern);
            if (like.needsEscape) out += " ESCAPE '\\'";
          } else {
            out += SqlString(tokens[j].value);
          }
          i = j;
          // The continue passes by the assignment at the end of the loop, so the pattern is
          // recorded here as the last token written.
          last = &tokens[j];
          continue;
        } else {
          Append(&out, t.text);
        }
        break;
      case JetTokenKind::kBracketed:
        Append(&out, SqlName(t.value));
        break;
      case JetTokenKind::kString:
        Append(&out, SqlString(t.value));
        break;
      case JetTokenKind::kGuid:
        Append(&out, SqlString(t.value));
        break;
      case JetTokenKind::kDate:
        Append(&out, t.value);
        break;
      case JetTokenKind::kOperator:
        // SQLite reads a single & as bitwise AND, so concatenation has to be spelled ||.
        Append(&out, t.text == "&" ? std::string_view("||") : t.text);
        break;
      case JetTokenKind::kSemicolon:
        // One closing semicolon with nothing but blanks after it is accepted for a statement.
        // Inside a condition even that one would cut the larger statement short.
        if (condition || NextSignificant(tokens, i + 1) != tokens.size()) {
          if (error) *error = "more than one statement at offset " + std::to_string(t.offset);
          return false;
        }
        out += ';';
        break;
      case JetTokenKind::kNumber:
      case JetTokenKind::kSpace:
        Append(&out, t.text);
        break;
    }
    last = &t;
  }
  if (NextSignificant(tokens, 0) == tokens.size()) {
    if (error) *error = "empty statement";
    return false;
  }
  *sqlite = std::move(out);
  return true;
}

// Keywords are words too, so this also holds for WHERE or FROM. Callers that care must test for
// the keyword as well.
bool IsName(const JetToken& t) {
  return t.kind == JetTokenKind::kWord || t.kind == JetTokenKind::kBracketed;
}

std::string NameOf(const JetToken& t) {
  return t.kind == JetTokenKind::kBracketed ? t.value : std::string(t.text);
}

bool IsClauseKeyword(const JetToken& t) { return IsKeyword(t, "WHERE") || IsKeyword(t, "ORDER"); }

}  // namespace

bool TranslateJetSql(std::string_view jet, std::string* sqlite, std::string* error) {
  return Translate(jet, false, sqlite, error);
}

bool TranslateJetCondition(std::string_view jet, std::string* sqlite, std::string* error) {
  return Translate(jet, true, sqlite, error);
}

bool FindSingleTable(std::string_view jet, std::string* table) {
  Tokens all;
  if (!TokenizeJet(jet, &all, nullptr)) return false;
  // The significant tokens outside parentheses.
  Tokens top;
  // The tokenizer has already refused unbalanced parentheses, so the depth cannot fall below zero
  // here.
  int depth = 0;
  for (const JetToken& t : all) {
    if (t.kind == JetTokenKind::kSpace) continue;
    if (t.kind == JetTokenKind::kOperator && t.text == "(") {
      // The outermost opening parenthesis stays as a marker while its contents are dropped. In
      // FROM (SELECT ...) the token after FROM is then "(", not a name, and the text is refused.
      if (depth++ == 0) top.push_back(t);
      continue;
    }
    if (t.kind == JetTokenKind::kOperator && t.text == ")") {
      --depth;
      continue;
    }
    if (depth == 0) top.push_back(t);
  }
  if (!top.empty() && top.back().kind == JetTokenKind::kSemicolon) top.pop_back();
  if (top.empty() || !IsKeyword(top[0], "SELECT")) return false;
  size_t from = 0;
  for (size_t i = 1; i < top.size(); ++i) {
    const JetToken& t = top[i];
    // These words are refused wherever they stand outside parentheses, even as plain column names.
    // A bracketed [Top] passes, because IsKeyword accepts words only.
    if (IsKeyword(t, "DISTINCT") || IsKeyword(t, "GROUP") || IsKeyword(t, "HAVING") ||
        IsKeyword(t, "UNION") || IsKeyword(t, "JOIN") || IsKeyword(t, "TOP") ||
        IsKeyword(t, "INTO"))
      return false;
    // Zero can stand for "not found" because index 0 is always SELECT.
    if (!from && IsKeyword(t, "FROM")) from = i;
  }
  if (!from || from + 1 >= top.size() || !IsName(top[from + 1])) return false;
  size_t i = from + 2;
  // An optional alias, with or without AS.
  if (i < top.size() && IsKeyword(top[i], "AS")) {
    if (i + 1 >= top.size() || !IsName(top[i + 1])) return false;
    i += 2;
  } else if (i < top.size() && IsName(top[i]) && !IsClauseKeyword(top[i])) {
    // WHERE and ORDER were ruled out first; otherwise FROM T WHERE ... would take WHERE for the
    // alias.
    ++i;
  }
  // Whatever follows the table and its alias must open a clause. The comma in FROM A, B and the
  // dot in FROM A.B both end here.
  if (i < top.size() && !IsClauseKeyword(top[i])) return false;
  *table = NameOf(top[from + 1]);
  return true;
}

}  // namespace hostapp
