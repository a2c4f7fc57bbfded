// The keyed collection.
#include "hostapp/objects/host_collection.h"

#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

// The VARIANT itself, or what a by-reference VARIANT points to.
const VARIANT* Deref(const VARIANT& v) { return v.vt == (VT_VARIANT | VT_BYREF) ? v.pvarVal : &v; }

bool IsMissing(const VARIANT* v) {
  return !v || v->vt == VT_EMPTY || (v->vt == VT_ERROR && v->scode == DISP_E_PARAMNOTFOUND);
}

// A key's folded text; false for a key that is not a text.
bool FoldedKey(const VARIANT& key, std::string* folded) {
  if (key.vt == VT_BSTR)
    folded->assign(key.bstrVal ? key.bstrVal : "", SysStringLen(key.bstrVal));
  else if (!Variant(key).ToString(folded))
    return false;
  // Without a branch per character, so that the loop is vectorised.
  for (char& c : *folded) c = char(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
  return true;
}

}  // namespace

HRESULT HostCollection::Item(VARIANT index, VARIANT* item) {
  if (!item) return E_POINTER;
  VariantInit(item);
  const VARIANT* v = Deref(index);
  if (!v) return DISP_E_BADINDEX;
  const VARTYPE base = VARTYPE(v->vt & ~VT_BYREF);
  size_t position;
  if (v->vt == VT_I4 || v->vt == VT_I2) {
    const LONG n = v->vt == VT_I4 ? v->lVal : v->iVal;
    if (n < 1 || size_t(n) > items_.size()) return DISP_E_BADINDEX;
    position = size_t(n) - 1;
  } else if (base == VT_BSTR) {
    std::string key;
    if (!FoldedKey(*v, &key)) return DISP_E_TYPEMISMATCH;
    if (!keys_.Find(key, &position)) return DISP_E_BADINDEX;
  } else {
    Variant number;
    if (FAILED(VariantChangeType(&number, v, 0, VT_R8))) return DISP_E_TYPEMISMATCH;
    const double n = number.dblVal;
    if (!(n >= 1 && n <= double(items_.size()))) return DISP_E_BADINDEX;
    position = size_t(n) - 1;
  }
  return VariantCopy(item, &items_[position]);
}

HRESULT HostCollection::Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) {
  if (!IsMissing(Deref(before)) || !IsMissing(Deref(after)))
    return E_NOTIMPL;  // items are only added at the end
  const VARIANT* k = Deref(key);
  const bool keyed = !IsMissing(k);
  std::string& folded = foldedKey_;
  if (keyed && (!k || !FoldedKey(*k, &folded))) return DISP_E_TYPEMISMATCH;
  const VARIANT* value = Deref(item);
  Variant copy;
  // A by-reference item is stored as the value it points to.
  HRESULT hr = !value ? E_INVALIDARG
               : (value->vt & VT_BYREF)
                   ? VariantChangeType(&copy, value, 0, VARTYPE(value->vt & ~VT_BYREF))
                   : (value->vt == VT_BSTR ? S_OK : VariantCopy(&copy, value));
  size_t held = 0;
  if (FAILED(hr)) return keyed && keys_.Find(folded, &held) ? E_INVALIDARG : hr;
  const VARIANT& text = value->vt == VT_BSTR ? *value : copy;
  if (text.vt != VT_BSTR) {
    if (keyed && !keys_.Insert(folded, items_.size())) return E_INVALIDARG;  // the key is held
    items_.push_back(copy.Detach());
    return S_OK;
  }
  // The text is copied while the key's slot comes into the cache, and the
  // copy is given back when the key turns out to be held.
  const uint32_t tag = keyed ? keys_.Prefetch(folded) : 0;
  VARIANT kept;
  VariantInit(&kept);
  kept.vt = VT_BSTR;
  kept.bstrVal = text.bstrVal
                     ? texts_.Keep(std::string_view(text.bstrVal, SysStringLen(text.bstrVal)))
                     : nullptr;
  if (keyed && !keys_.Insert(folded, tag, items_.size())) {
    texts_.TakeBack(kept.bstrVal);
    return E_INVALIDARG;  // the key is held
  }
  items_.push_back(kept);
  return S_OK;
}

HostCollection::~HostCollection() {
  for (VARIANT& item : items_)
    if (item.vt != VT_BSTR) VariantClear(&item);
}

HRESULT HostCollection::Count(SHORT* count) {
  if (!count) return E_POINTER;
  *count = items_.size() > 32767 ? SHORT(32767) : SHORT(items_.size());
  return S_OK;
}

const DispatchTable<HostCollection>& HostCollection::Dispatch() {
  using Self = HostCollection;
  static const DispatchTable<Self> table{
      Getter<Self>(0, "Item",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     VARIANT v;
                     HRESULT hr = s.Item(ArgOrMissing(a, 0), &v);
                     if (SUCCEEDED(hr)) *r = Variant::Adopt(&v);
                     return hr;
                   }),
      Method<Self>(1, "Add",
                   [](Self& s, const DispArgs& a, Variant*) {
                     return s.Add(ArgOrMissing(a, 0), ArgOrMissing(a, 1), ArgOrMissing(a, 2),
                                  ArgOrMissing(a, 3));
                   }),
      Getter<Self>(2, "Count",
                   [](Self& s, const DispArgs&, Variant* r) {
                     SHORT count = 0;
                     HRESULT hr = s.Count(&count);
                     if (SUCCEEDED(hr)) *r = Variant(count);
                     return hr;
                   }),
  };
  return table;
}

ComPtr<IHostCollection> CreateHostCollection() {
  return ComPtr<IHostCollection>::Adopt(new HostCollection());
}

}  // namespace hostapp
