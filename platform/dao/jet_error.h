// A failure of the Jet writer, carrying the DAO error number the DAO classes
// raise and a description that names the field or the file concerned.
#pragma once
#include <stdexcept>
#include <string>

namespace jet {

class JetError : public std::runtime_error {
 public:
  JetError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// DAO error numbers the writer raises.
constexpr int kErrDiskFull = 3026;
constexpr int kErrRecordTooLarge = 3047;
constexpr int kErrCannotOpen = 3051;
constexpr int kErrBadPath = 3044;
constexpr int kErrBadFileName = 3055;
constexpr int kErrFieldTooSmall = 3163;
constexpr int kErrDatabaseExists = 3204;
constexpr int kErrItemNotFound = 3265;
constexpr int kErrZeroLength = 3315;
constexpr int kErrConversion = 3421;
constexpr int kErrNoAddNew = 3020;
constexpr int kErrTableExists = 3010;
constexpr int kErrInvalidOperation = 3219;

}  // namespace jet
