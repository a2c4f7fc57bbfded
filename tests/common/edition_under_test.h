// The edition a test binary is built for, told by the same compile
// definition that builds the module's code, so that a test never asks the
// code under test which edition it is.
#pragma once

#if defined(EDITION_KVR) == defined(EDITION_PLX)
#error "compile with exactly one of EDITION_KVR and EDITION_PLX"
#endif

namespace test_edition {

#if defined(EDITION_KVR)
inline constexpr bool kContract = true;
#else
inline constexpr bool kContract = false;
#endif

// The record table.
inline constexpr const char* kRecordTable = kContract ? "KVR_Data" : "PLX_Data";
inline constexpr const char* kQuickPickTable = kContract ? "KVR_QuickPick" : "PLX_QuickPick";

}  // namespace test_edition
