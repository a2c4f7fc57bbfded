// The host's keyed collection: items counted from 1, each with an optional
// key that no other item holds (keys compare without regard to ASCII case).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "hostapp/objects/folded_key_table.h"
#include "platform/com/bstr_blocks.h"
#include "platform/host/host_interfaces.h"

namespace hostapp {

class HostCollection : public DispatchObject<HostCollection, IHostCollection> {
 public:
  static const DispatchTable<HostCollection>& Dispatch();

  HostCollection() = default;
  HostCollection(const HostCollection&) = delete;
  HostCollection& operator=(const HostCollection&) = delete;
  ~HostCollection() override;

  HRESULT Item(VARIANT index, VARIANT* item) override;
  HRESULT Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) override;
  // At most 32767; Size() gives the full count.
  HRESULT Count(SHORT* count) override;

  int64_t Size() const { return int64_t(items_.size()); }

 private:
  // A text item's BSTR is lent by texts_ (the rows of a list load are
  // many); every other item is owned and cleared with the collection.
  std::vector<VARIANT> items_;
  BstrBlocks texts_;
  FoldedKeyTable keys_;
  std::string foldedKey_;  // room for the key being added
};

}  // namespace hostapp
