/*
 * Keeps column descriptions and lets the user choose among them. A HostColumnItem is a plain store
 * of texts and short values, and a HostColumnChooser is an ordered collection of such items.
 * Choose merges the chooser's own items with those already chosen, passes captions and indexes to
 * the context's chooseColumns function, and turns the returned indexes back into items. Only a
 * confirmed and valid choice replaces the contents of the chosen collection.
 */
#include "hostapp/objects/column_chooser.h"

#include "hostapp/objects/dispatch_util.h"

namespace hostapp {

namespace {

// The length is passed along, so the copy does not stop at a null character inside the text.
HRESULT GiveText(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), UINT(text.size()));
  return S_OK;
}

HRESULT GiveShort(SHORT value, SHORT* out) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

// A getter that fails counts as empty text, so one bad item does not stop the choice.
std::string ItemText(IHostColumnItem* item, HRESULT (IHostColumnItem::*get)(BSTR*)) {
  Bstr text;
  if (FAILED((item->*get)(text.Put()))) return "";
  return text.Str();
}

}  // namespace

HRESULT HostColumnItem::GetName(BSTR* name) { return GiveText(name_, name); }
HRESULT HostColumnItem::SetName(BSTR name) {
  name_ = BstrToString(name);
  return S_OK;
}
HRESULT HostColumnItem::GetField(BSTR* field) { return GiveText(field_, field); }
HRESULT HostColumnItem::SetField(BSTR field) {
  field_ = BstrToString(field);
  return S_OK;
}
HRESULT HostColumnItem::GetSecondFlag(SHORT* flag) { return GiveShort(secondFlag_, flag); }
HRESULT HostColumnItem::SetSecondFlag(SHORT flag) {
  secondFlag_ = flag;
  return S_OK;
}
HRESULT HostColumnItem::GetCaption(BSTR* caption) { return GiveText(caption_, caption); }
HRESULT HostColumnItem::SetCaption(BSTR caption) {
  caption_ = BstrToString(caption);
  return S_OK;
}
HRESULT HostColumnItem::GetRightAligned(SHORT* right) { return GiveShort(rightAligned_, right); }
HRESULT HostColumnItem::SetRightAligned(SHORT right) {
  rightAligned_ = right;
  return S_OK;
}
HRESULT HostColumnItem::GetWidth(SHORT* width) { return GiveShort(width_, width); }
HRESULT HostColumnItem::SetWidth(SHORT width) {
  width_ = width;
  return S_OK;
}

const DispatchTable<HostColumnItem>& HostColumnItem::Dispatch() {
  // The table is empty: items are used through IHostColumnItem, not by member names.
  static const DispatchTable<HostColumnItem> table{};
  return table;
}

HRESULT HostColumnChooser::Item(VARIANT index, IDispatch** item) {
  if (!item) return E_POINTER;
  *item = nullptr;
  Variant number;
  // Converting first lets other types serve as an index. The text "2" becomes 2 and gives
  // items_[1]; 0 or a number above the size is refused.
  if (FAILED(VariantChangeType(&number, &index, 0, VT_I4))) return E_INVALIDARG;
  const LONG at = number.lVal;
  if (at < 1 || size_t(at) > items_.size()) return E_INVALIDARG;
  return items_[size_t(at - 1)]->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(item));
}

HRESULT HostColumnChooser::Add(VARIANT item, VARIANT, VARIANT, VARIANT) {
  // Only an object held directly is accepted, not one by reference. The key and position arguments
  // are not read, so a new item goes to the end.
  IUnknown* object = item.vt == VT_DISPATCH ? item.pdispVal
                     : item.vt == VT_UNKNOWN ? item.punkVal
                                             : nullptr;
  ComPtr<IHostColumnItem> column = QueryAs<IHostColumnItem>(object);
  if (!column) return E_INVALIDARG;
  // 32767 is the largest SHORT, so the cast in Count cannot overflow.
  if (items_.size() >= 32767) return E_OUTOFMEMORY;
  items_.push_back(column);
  return S_OK;
}

HRESULT HostColumnChooser::Clear() {
  items_.clear();
  return S_OK;
}

HRESULT HostColumnChooser::Count(SHORT* count) { return GiveShort(SHORT(items_.size()), count); }

HRESULT HostColumnChooser::Choose(IHostColumnChooser* chosen, BSTR title, IStringArray*, LONG,
                                  LONG, SHORT* result) {
  if (!result) return E_POINTER;
  *result = 1;
  if (!chosen) return E_POINTER;
  // The chosen columns are kept in one of the host's own collections.
  auto* chosenItems = dynamic_cast<HostColumnChooser*>(chosen);
  if (!chosenItems) return E_INVALIDARG;
  ColumnChoice choice;
  choice.title = BstrToString(title);
  std::vector<ComPtr<IHostColumnItem>> offered;
  // Returns the item's index in the offered list, adding it only if its field is new. Own fields A
  // and B with chosen B and C give the offer A, B, C and the chosen indexes 1 and 2. Items with
  // equal fields, empty ones included, fall together into the first. Both offered lists must grow
  // in step, since an index found in one is used in the other.
  auto offer = [&](const ComPtr<IHostColumnItem>& item) {
    const std::string field = ItemText(item.Get(), &IHostColumnItem::GetField);
    for (size_t i = 0; i < choice.offered.size(); ++i)
      if (choice.offered[i].field == field) return int(i);
    choice.offered.push_back({ItemText(item.Get(), &IHostColumnItem::GetCaption), field});
    offered.push_back(item);
    return int(offered.size() - 1);
  };
  for (const ComPtr<IHostColumnItem>& item : items_) offer(item);
  for (const ComPtr<IHostColumnItem>& item : chosenItems->items_)
    choice.chosen.push_back(offer(item));
  // With no chooseColumns function, or when it returns false, result stays 1 and the chosen
  // collection is untouched.
  if (!ctx_->chooseColumns || !ctx_->chooseColumns(choice)) return S_OK;
  // The new list is built apart and moved in at the end, so an index out of range leaves the old
  // choice whole.
  std::vector<ComPtr<IHostColumnItem>> picked;
  for (int index : choice.chosen) {
    if (index < 0 || size_t(index) >= offered.size()) return E_INVALIDARG;
    picked.push_back(offered[size_t(index)]);
  }
  chosenItems->items_ = std::move(picked);
  *result = 0;
  return S_OK;
}

const DispatchTable<HostColumnChooser>& HostColumnChooser::Dispatch() {
  static const DispatchTable<HostColumnChooser> table{};
  return table;
}

ComPtr<IHostColumnItem> CreateHostColumnItem() {
  return ComPtr<IHostColumnItem>::Adopt(new HostColumnItem());
}

ComPtr<IHostColumnChooser> CreateHostColumnChooser(HostContext* ctx) {
  return ComPtr<IHostColumnChooser>::Adopt(new HostColumnChooser(ctx));
}

}  // namespace hostapp
