// The attach DLL's COM identity, the same in both editions: the edition
// registered last is the one the host creates.
#pragma once
#include "common/edition.h"

namespace attach_id {

inline constexpr CLSID kPageClsid = MakeGuid("F603F9C0-85A8-11D0-B48C-0000C05E020D");
inline constexpr const char* kPageProgId = "QDBOBJ.CActionOppPage";

// The texts the page shows for a record the user may not view.
inline constexpr const char* kPrivateContactText =
    edition::kContract ? "相关合同" : "The associated opportunity";
inline constexpr const char* kPrivateCompanyText = edition::kContract ? "私有的。" : "is private.";

}  // namespace attach_id
