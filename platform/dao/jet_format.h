// Layout constants of the Jet 3.0 database file the report builders write.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

namespace jet {

constexpr int kPageSize = 2048;
constexpr int kDataHeader = 10;       // type, 1, free space, owner page, row count
constexpr int kMaxRowBytes = kPageSize - kDataHeader - 2;
constexpr int kMemoHeader = 12;       // length and flags, LVAL pointer, reserved
constexpr int kMapRowBytes = 133;     // one usage-map row: type 0 or type 1 fit the same size
constexpr int kMapPagesPerType0 = 128 * 8;
constexpr int kPagesPerMapPage = (kPageSize - 4) * 8;

enum class ColType : uint8_t {
  Bool = 0x01,
  Int = 0x03,
  Long = 0x04,
  Float = 0x06,
  DateTime = 0x08,
  Text = 0x0A,
  Ole = 0x0B,
  Memo = 0x0C,
};

// Bytes a fixed-width column takes in a row; 0 for Boolean (held in the null
// mask) and for the variable-width types.
int FixedWidth(ColType t);
bool IsVariable(ColType t);

using Page = std::string;  // always kPageSize bytes

inline void Put16(Page& p, size_t at, uint16_t v) {
  p[at] = static_cast<char>(v & 0xFF);
  p[at + 1] = static_cast<char>(v >> 8);
}
inline void Put32(Page& p, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline uint16_t Get16(const std::string& p, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(p[at]) | (static_cast<uint8_t>(p[at + 1]) << 8));
}
inline uint32_t Get32(const std::string& p, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[at + i]);
  return v;
}
inline std::string Bytes16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
inline std::string Bytes32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace jet
