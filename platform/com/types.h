// Fixed-width Windows types. Widths follow Windows, not LP64: LONG, HRESULT and
// DISPID are 32-bit, SHORT 16-bit, WPARAM/LPARAM pointer-sized.
#pragma once
#include <cstddef>
#include <cstdint>

#define PLATFORM_API __attribute__((visibility("default")))
#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#define MODULE_LOCAL __attribute__((visibility("hidden")))

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using INT = int32_t;
using UINT = uint32_t;
using BOOL = int32_t;
using HRESULT = int32_t;
using SCODE = int32_t;
using DISPID = int32_t;
using LCID = uint32_t;
using LCTYPE = uint32_t;
using VARTYPE = uint16_t;
using VARIANT_BOOL = int16_t;
using DATE = double;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using COLORREF = uint32_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// Currency: a 64-bit integer scaled by 10,000. Kept trivial (no member
// initializer) so that it can sit in VARIANT's union; write CY{} for zero.
struct CY {
  int64_t int64;
};

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }
