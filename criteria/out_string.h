// Text results of the criteria interfaces: they replace the string the
// caller passes in, whatever it held.
#pragma once
#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/hresult.h"

// S_OK; E_POINTER for a null target; E_OUTOFMEMORY (the target as it was)
// when the copy cannot be made.
inline HRESULT ReplaceOutString(BSTR* target, std::string_view text) {
  if (!target) return E_POINTER;
  BSTR fresh = SysAllocStdString(text);
  if (!fresh) return E_OUTOFMEMORY;
  SysFreeString(*target);
  *target = fresh;
  return S_OK;
}

inline std::string BstrText(BSTR s) { return s ? std::string(s, SysStringLen(s)) : std::string(); }
