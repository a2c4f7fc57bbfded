// The list of strings.
#include "hostapp/objects/string_array.h"

#include <algorithm>
#include <unordered_map>
#include <new>

#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"
#include "platform/win/ansi_order.h"

namespace hostapp {
namespace {

// The largest count and index a SHORT answer can carry.
constexpr size_t kShortLimit = 32767;

SHORT ShortCount(size_t n) { return SHORT(n < kShortLimit ? n : kShortLimit); }

HRESULT OutText(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStdString(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT StringArray::Count(SHORT* count) {
  if (!count) return E_POINTER;
  *count = ShortCount(items_.size());
  return S_OK;
}

HRESULT StringArray::SetDelimiter(BSTR delimiter) {
  std::string d = BstrToString(delimiter);
  if (d.empty()) return E_INVALIDARG;
  delimiter_ = std::move(d);
  return S_OK;
}

HRESULT StringArray::GetDelimiter(BSTR* delimiter) { return OutText(delimiter_, delimiter); }

HRESULT StringArray::Item(LONG index, BSTR* text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  if (index < 1 || size_t(index) > items_.size()) return DISP_E_BADINDEX;
  return OutText(items_[size_t(index) - 1], text);
}

HRESULT StringArray::Append(BSTR text, SHORT* index) {
  if (index) *index = 0;
  // Every item is kept: Item reaches those past what a short counts, and
  // the index answered stops where Count does.
  try {
    items_.push_back(BstrToString(text));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  if (index) *index = ShortCount(items_.size());
  return S_OK;
}

HRESULT StringArray::Sort(SHORT byKey, SHORT descending) {
  // Each item's sort key: its text (or the part before its last delimiter)
  // as code-page-936 bytes, which compare as the host's ANSI strings do.
  // Items share few keys (a chart's phases or months): each distinct text is
  // converted once and the items are sorted by the rank of their key, so no
  // key text is copied or compared per item.
  std::unordered_map<std::string_view, size_t> keyNumber;
  std::vector<std::string> distinct;
  std::vector<size_t> itemKey(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    std::string_view text = items_[i];
    if (byKey) {
      const size_t last = text.rfind(delimiter_);
      if (last != std::string_view::npos) text = text.substr(0, last);
    }
    const auto [found, added] = keyNumber.emplace(text, distinct.size());
    if (added) distinct.push_back(AnsiSortKey(text));
    itemKey[i] = found->second;
  }
  // Equal sort keys (from different texts) share a rank.
  std::vector<size_t> byText(distinct.size());
  for (size_t k = 0; k < byText.size(); ++k) byText[k] = k;
  std::sort(byText.begin(), byText.end(),
            [&distinct](size_t a, size_t b) { return distinct[a] < distinct[b]; });
  std::vector<size_t> rank(distinct.size());
  for (size_t k = 0; k < byText.size(); ++k)
    rank[byText[k]] = k > 0 && distinct[byText[k]] == distinct[byText[k - 1]] ? rank[byText[k - 1]] : k;
  std::vector<std::pair<size_t, size_t>> keys;
  keys.reserve(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) keys.emplace_back(rank[itemKey[i]], i);
  std::stable_sort(keys.begin(), keys.end(), [descending](const auto& a, const auto& b) {
    return descending ? b.first < a.first : a.first < b.first;
  });
  std::vector<std::string> sorted;
  sorted.reserve(items_.size());
  for (const auto& key : keys) sorted.push_back(std::move(items_[key.second]));
  items_ = std::move(sorted);
  return S_OK;
}

HRESULT StringArray::GetPart(SHORT index, SHORT part, BSTR* text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  if (index < 1 || size_t(index) > items_.size()) return DISP_E_BADINDEX;
  if (part < 1) return E_INVALIDARG;
  const std::string& item = items_[size_t(index) - 1];
  size_t start = 0;
  for (SHORT p = 1; p < part; ++p) {
    const size_t next = item.find(delimiter_, start);
    if (next == std::string::npos) return OutText("", text);  // beyond the last part
    start = next + delimiter_.size();
  }
  const size_t end = item.find(delimiter_, start);
  return OutText(item.substr(start, end == std::string::npos ? std::string::npos : end - start),
                 text);
}

HRESULT StringArray::Init(SHORT* ready) {
  if (!ready) return E_POINTER;
  *ready = 1;
  return S_OK;
}

namespace {

// Takes the text an operation gave. The text is read after the call: an
// argument passed by value would be read before it, in no fixed order.
HRESULT BstrResult(HRESULT hr, BSTR* text, Variant* r) {
  if (SUCCEEDED(hr)) *r = AdoptBstr(*text);
  return hr;
}

}  // namespace

const DispatchTable<StringArray>& StringArray::Dispatch() {
  using Self = StringArray;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "Count",
                   [](Self& s, const DispArgs&, Variant* r) {
                     SHORT count = 0;
                     HRESULT hr = s.Count(&count);
                     if (SUCCEEDED(hr)) *r = Variant(count);
                     return hr;
                   }),
      Method<Self>(2, "SetDelimiter",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr d;
                     HRESULT hr = ArgBstr(a, 0, &d);
                     return FAILED(hr) ? hr : s.SetDelimiter(d.Get());
                   }),
      Getter<Self>(3, "Item",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     LONG index = 0;
                     HRESULT hr = a.GetLong(0, &index);
                     if (FAILED(hr)) return hr;
                     BSTR text = nullptr;
                     return BstrResult(s.Item(index, &text), &text, r);
                   }),
      Method<Self>(4, "Append",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr text;
                     HRESULT hr = ArgBstr(a, 0, &text);
                     if (FAILED(hr)) return hr;
                     SHORT index = 0;
                     hr = s.Append(text.Get(), &index);
                     if (SUCCEEDED(hr)) *r = Variant(index);
                     return hr;
                   }),
      Method<Self>(5, "Sort",
                   [](Self& s, const DispArgs& a, Variant*) {
                     SHORT byKey = 0, descending = 0;
                     if (!a.IsMissing(0) && FAILED(a.GetShort(0, &byKey))) return DISP_E_TYPEMISMATCH;
                     if (!a.IsMissing(1) && FAILED(a.GetShort(1, &descending)))
                       return DISP_E_TYPEMISMATCH;
                     return s.Sort(byKey, descending);
                   }),
      Method<Self>(6, "GetPart",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     SHORT index = 0, part = 0;
                     HRESULT hr = a.GetShort(0, &index);
                     if (SUCCEEDED(hr)) hr = a.GetShort(1, &part);
                     if (FAILED(hr)) return hr;
                     BSTR text = nullptr;
                     return BstrResult(s.GetPart(index, part, &text), &text, r);
                   }),
      Method<Self>(7, "Init",
                   [](Self& s, const DispArgs&, Variant* r) {
                     SHORT ready = 0;
                     HRESULT hr = s.Init(&ready);
                     if (SUCCEEDED(hr)) *r = Variant(ready);
                     return hr;
                   }),
      Getter<Self>(8, "GetDelimiter",
                   [](Self& s, const DispArgs&, Variant* r) {
                     BSTR text = nullptr;
                     return BstrResult(s.GetDelimiter(&text), &text, r);
                   }),
      // The name the list control's wrapper uses for Append.
      Method<Self>(9, "AddItem",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr text;
                     HRESULT hr = ArgBstr(a, 0, &text);
                     if (FAILED(hr)) return hr;
                     SHORT index = 0;
                     hr = s.Append(text.Get(), &index);
                     if (SUCCEEDED(hr)) *r = Variant(index);
                     return hr;
                   }),
  };
  return table;
}

ComPtr<IStringArray> CreateStringArray() { return ComPtr<IStringArray>::Adopt(new StringArray()); }

}  // namespace hostapp
