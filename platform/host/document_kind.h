// The kind of a host document, which a document object may offer besides
// _ContactDocument. A list row of a document of kind 4 shows the icon 200
// above its own. Declaration only: the host implements it.
#pragma once
#include "platform/com/dispatch.h"

struct IDocumentKind : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D000B-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  virtual HRESULT GetKind(LONG* kind) = 0;

 protected:
  ~IDocumentKind() = default;
};
