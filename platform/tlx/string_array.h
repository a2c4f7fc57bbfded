// _QStringArrayDual: the caller's wrapper of the host's string array
// (StringArray, "DAVEDI.StringArray.40"), which carries column definitions.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

class PLATFORM_API _QStringArrayDual {
 public:
  _QStringArrayDual() = default;
  // Holds a reference to `array`.
  explicit _QStringArrayDual(IStringArray* array);

  // Creates the array by ProgID (or braced class id); FALSE when it cannot.
  BOOL CreateDispatch(const char* progId = kStringArrayProgId);
  void AttachDispatch(IStringArray* array);
  // Hands the held reference to the caller; the wrapper holds none after.
  IStringArray* DetachDispatch();
  IStringArray* GetInterface() const { return array_.Get(); }
  explicit operator bool() const { return bool(array_); }

  // Non-zero when the array is ready; 0 also when it could not be asked.
  SHORT Init();
  HRESULT AddItem(const std::string& text);
  SHORT Count() const;
  // Items and parts count from 1; empty when absent.
  std::string Item(LONG index) const;
  std::string GetPart(SHORT index, SHORT part) const;
  std::string GetDelimiter() const;
  HRESULT SetDelimiter(const std::string& delimiter);

 private:
  ComPtr<IStringArray> array_;
};
