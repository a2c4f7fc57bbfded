// Columns of a Jet 3.0 table and the encoding of one row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/jet_format.h"

namespace jet {

struct Column {
  std::string name;
  ColType type = ColType::Text;
  uint16_t size = 0;  // declared bytes; for Text 1..255, else the type's width
  bool allowZeroLength = false;
  // Placement in a row, set by LayOut.
  uint16_t fixedOffset = 0;
  uint16_t varIndex = 0;
};

// Gives each column its place: fixed-width columns one after the other in
// column order, variable ones numbered in column order.
void LayOut(std::vector<Column>& columns);
int FixedAreaBytes(const std::vector<Column>& columns);
int VariableCount(const std::vector<Column>& columns);

// One cell as it goes into a row: null, or its stored bytes (the fixed-width
// value, the text or the memo reference); a Boolean is its flag.
struct Cell {
  bool null = true;
  bool flag = false;
  std::string bytes;
  static Cell Null() { return {}; }
  static Cell Of(std::string b) { return {false, false, std::move(b)}; }
  static Cell Bool(bool v) { return {false, v, {}}; }
};

// The row bytes, laid out as the file keeps them: column count, fixed area,
// variable data, then from the end the null mask, the variable count, the
// jump table and the offsets (reversed, the end offset first).
std::string EncodeRow(const std::vector<Column>& columns, const std::vector<Cell>& cells);

// Reads a row back into cells (the writer's own check of what it wrote).
std::vector<Cell> DecodeRow(const std::vector<Column>& columns, const std::string& row);

}  // namespace jet
