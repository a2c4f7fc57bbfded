/*
 * Wraps the host's string array so that callers pass and receive std::string, with Bstr converting
 * around each call. The one held pointer is checked before use: without an array, or when a call
 * fails, the readers answer 0 or an empty string, while the writers return an HRESULT.
 */
#include "platform/tlx/string_array.h"

#include "platform/com/creation.h"

_QStringArrayDual::_QStringArrayDual(IStringArray* array) : array_(array) {}

BOOL _QStringArrayDual::CreateDispatch(const char* progId) {
  // Dropping the old array first means a failed creation leaves the wrapper empty, not on the
  // former array.
  array_.Reset();
  HRESULT hr = CreateObjectByName(progId, IStringArray::iid, array_.PutVoid());
  return SUCCEEDED(hr) && array_ ? TRUE : FALSE;
}

void _QStringArrayDual::AttachDispatch(IStringArray* array) {
  array_ = ComPtr<IStringArray>(array);
}

IStringArray* _QStringArrayDual::DetachDispatch() { return array_.Detach(); }

SHORT _QStringArrayDual::Init() {
  if (!array_) return 0;
  SHORT ready = 0;
  if (FAILED(array_->Init(&ready))) return 0;
  return ready;
}

HRESULT _QStringArrayDual::AddItem(const std::string& text) {
  if (!array_) return E_POINTER;
  Bstr item(text);
  // The call reports the new item's index, which is dropped here.
  SHORT index = 0;
  return array_->Append(item.Get(), &index);
}

SHORT _QStringArrayDual::Count() const {
  SHORT count = 0;
  if (!array_ || FAILED(array_->Count(&count))) return 0;
  return count;
}

std::string _QStringArrayDual::Item(LONG index) const {
  Bstr text;
  // A failed read and an item with empty text look the same to the caller.
  if (!array_ || FAILED(array_->Item(index, text.Put()))) return {};
  return text.Str();
}

std::string _QStringArrayDual::GetPart(SHORT index, SHORT part) const {
  Bstr text;
  if (!array_ || FAILED(array_->GetPart(index, part, text.Put()))) return {};
  return text.Str();
}

std::string _QStringArrayDual::GetDelimiter() const {
  Bstr text;
  if (!array_ || FAILED(array_->GetDelimiter(text.Put()))) return {};
  return text.Str();
}

HRESULT _QStringArrayDual::SetDelimiter(const std::string& delimiter) {
  if (!array_) return E_POINTER;
  Bstr text(delimiter);
  return array_->SetDelimiter(text.Get());
}
