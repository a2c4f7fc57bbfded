// Reading column names given by callers.
#include "hostapp/objects/field_name.h"

namespace hostapp {

bool FieldNameOf(const VARIANT& name, std::string_view* out) {
  const VARIANT* v = &name;
  // One level of reference is followed; a further VARIANT reference inside it ends in the final
  // else and gives false.
  if (v->vt == (VT_VARIANT | VT_BYREF)) {
    if (!v->pvarVal) return false;
    v = v->pvarVal;
  }
  BSTR text;
  if (v->vt == VT_BSTR) {
    text = v->bstrVal;
  } else if (v->vt == (VT_BSTR | VT_BYREF) && v->pbstrVal) {
    text = *v->pbstrVal;
  } else {
    return false;
  }
  *out = text ? std::string_view(text, SysStringLen(text)) : std::string_view();
  // An empty or null text also gives false, but by then `*out` has been overwritten with an empty
  // view.
  return !out->empty();
}

bool FieldNameOf(const VARIANT& name, std::string* out) {
  std::string_view view;
  if (!FieldNameOf(name, &view)) return false;
  out->assign(view);
  return true;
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
  // The last dot counts: "a.b.c" gives "c", and "Doc." gives an empty name.
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace hostapp
