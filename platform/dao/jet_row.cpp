/*
 * Rows are turned into bytes and back using the places LayOut stores in the columns, so LayOut
 * must run before either direction. The encoder writes the fixed area and the variable data
 * forwards, then a trailer that is read from the row's end. Offsets keep only their low byte; the
 * jump table supplies the rest, and the decoder derives that table's length from the row length
 * just as the encoder did.
 */
#include "platform/dao/jet_row.h"

#include <stdexcept>

namespace jet {

int FixedWidth(ColType t) {
  switch (t) {
    case ColType::Int: return 2;
    case ColType::Long:
    case ColType::Float: return 4;
    case ColType::DateTime: return 8;
    default: return 0;
  }
}

bool IsVariable(ColType t) { return t == ColType::Text || t == ColType::Memo || t == ColType::Ole; }

void LayOut(std::vector<Column>& columns) {
  uint16_t fixed = 0, var = 0;
  for (Column& c : columns) {
    if (IsVariable(c.type)) {
      c.varIndex = var++;
    } else {
      // A Boolean has width 0, so it shares its offset with the next fixed column: Long, Boolean,
      // Int get 0, 4, 4.
      c.fixedOffset = fixed;
      fixed = static_cast<uint16_t>(fixed + FixedWidth(c.type));
    }
  }
}

int FixedAreaBytes(const std::vector<Column>& columns) {
  int n = 0;
  for (const Column& c : columns) n += FixedWidth(c.type);
  return n;
}

int VariableCount(const std::vector<Column>& columns) {
  int n = 0;
  for (const Column& c : columns) n += IsVariable(c.type) ? 1 : 0;
  return n;
}

std::string EncodeRow(const std::vector<Column>& columns, const std::vector<Cell>& cells) {
  const int ncols = static_cast<int>(columns.size());
  const int maskBytes = (ncols + 7) / 8;
  const int fixedBytes = FixedAreaBytes(columns);
  const int nvar = VariableCount(columns);

  std::string row(1, static_cast<char>(ncols));
  row.append(static_cast<size_t>(fixedBytes), '\0');
  std::string mask(static_cast<size_t>(maskBytes), '\0');
  std::vector<std::string> varData(static_cast<size_t>(nvar));
  for (int i = 0; i < ncols; ++i) {
    const Column& c = columns[i];
    const Cell& cell = cells[i];
    // A set bit means "not null", except that for a Boolean it is the value itself, so a null
    // Boolean reads back as false.
    bool bit = c.type == ColType::Bool ? (!cell.null && cell.flag) : !cell.null;
    if (bit) mask[i / 8] = static_cast<char>(mask[i / 8] | (1 << (i % 8)));
    // A null leaves zeros in the fixed area, or an empty string whose start equals the next
    // offset.
    if (cell.null || c.type == ColType::Bool) continue;
    if (IsVariable(c.type))
      varData[c.varIndex] = cell.bytes;
    else
      row.replace(1 + c.fixedOffset, cell.bytes.size(), cell.bytes);
  }
  if (nvar == 0) return row + mask;

  std::vector<int> offsets;  // start of each variable column, then the end
  for (const std::string& d : varData) {
    offsets.push_back(static_cast<int>(row.size()));
    row += d;
  }
  offsets.push_back(static_cast<int>(row.size()));

  // The jump table's length follows the whole row's length, which includes it.
  const int trailer = (nvar + 1) + 1 + maskBytes;
  // Adding jump bytes can itself call for another: 512 bytes without jumps need 1, which makes 513
  // and needs 2; 514 still needs 2, so the loop stops.
  int jumps = 0;
  for (;;) {
    int len = static_cast<int>(row.size()) + trailer + jumps;
    int need = (len - 1) / 256;
    if (need == jumps) break;
    jumps = need;
  }
  for (int i = nvar; i >= 0; --i) row.push_back(static_cast<char>(offsets[i] & 0xFF));
  // Entry j names the first offset at or past 256 * (j + 1); none: 0xFF.
  for (int j = jumps - 1; j >= 0; --j) {
    // With offsets 5, 300 and 310, entry 0 is 1. It stays 0xFF when only the trailer carries the
    // row past the boundary.
    int first = 0xFF;
    for (int i = 0; i <= nvar; ++i)
      if (offsets[i] >= 256 * (j + 1)) {
        first = i;
        break;
      }
    row.push_back(static_cast<char>(first));
  }
  row.push_back(static_cast<char>(nvar));
  return row + mask;
}

std::vector<Cell> DecodeRow(const std::vector<Column>& columns, const std::string& row) {
  const int ncols = static_cast<uint8_t>(row.at(0));
  if (ncols != static_cast<int>(columns.size())) throw std::runtime_error("row has another column count");
  const int maskBytes = (ncols + 7) / 8;
  const int end = static_cast<int>(row.size()) - 1;
  const int maskAt = end - maskBytes + 1;
  auto bit = [&](int i) { return (static_cast<uint8_t>(row[maskAt + i / 8]) >> (i % 8)) & 1; };
  const int nvar = VariableCount(columns);
  std::vector<int> offsets;
  if (nvar > 0) {
    int rowVars = static_cast<uint8_t>(row[end - maskBytes]);
    int jumps = (static_cast<int>(row.size()) - 1) / 256;
    int colPtr = end - maskBytes - jumps - 1;
    // colPtr - rowVars is where the variable data ends. If that lies below the last boundary, the
    // last jump entry marks no offset and is dropped; colPtr has already stepped over its byte.
    if ((colPtr - rowVars) / 256 < jumps) --jumps;
    int used = 0;
    for (int i = 0; i <= rowVars; ++i) {
      while (used < jumps && i == static_cast<uint8_t>(row[end - maskBytes - used - 1])) ++used;
      // `used` counts the boundaries passed, so a low byte of 44 after one jump means 300. One
      // long value may pass several, hence the while above.
      offsets.push_back(static_cast<uint8_t>(row[colPtr - i]) + used * 256);
    }
  }
  std::vector<Cell> cells;
  for (int i = 0; i < ncols; ++i) {
    const Column& c = columns[i];
    if (c.type == ColType::Bool) {
      cells.push_back(Cell::Bool(bit(i) != 0));
    } else if (!bit(i)) {
      cells.push_back(Cell::Null());
    } else if (IsVariable(c.type)) {
      int from = offsets.at(c.varIndex), to = offsets.at(c.varIndex + 1);
      cells.push_back(Cell::Of(row.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
    } else {
      cells.push_back(Cell::Of(row.substr(1 + c.fixedOffset, static_cast<size_t>(FixedWidth(c.type)))));
    }
  }
  return cells;
}

}  // namespace jet
