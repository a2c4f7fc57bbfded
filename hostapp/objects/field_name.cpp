// Reading column names given by callers.
#include "hostapp/objects/field_name.h"

namespace hostapp {

bool FieldNameOf(const VARIANT& name, std::string* out) {
  const VARIANT* v = &name;
  if (v->vt == (VT_VARIANT | VT_BYREF)) {
    if (!v->pvarVal) return false;
    v = v->pvarVal;
  }
  if (v->vt == VT_BSTR) {
    *out = BstrToString(v->bstrVal);
  } else if (v->vt == (VT_BSTR | VT_BYREF) && v->pbstrVal) {
    *out = BstrToString(*v->pbstrVal);
  } else {
    return false;
  }
  return !out->empty();
}

bool SameFieldName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

std::string_view WithoutTablePrefix(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace hostapp
