// The host's criteria interface: what its contact query asks of a
// selection-criteria object. Declared by the host, implemented by the
// object; the order of the operations is the host's and must not change.
// Fields are named by number (1 to the field count) or by position (from
// 0), as each operation says. Out strings replace the caller's string;
// arrays handed out stay the object's own.
#pragma once
#include "platform/com/dispatch.h"

struct ICriteriaLiterals : IUnknown {
  static constexpr IID iid = MakeGuid("ABA78722-823E-11CF-ABAA-444553540000");
  using Base = IUnknown;
  // Field numbers.
  virtual HRESULT GetFieldCount(SHORT* count) = 0;                          // 1
  virtual HRESULT GetFieldValue(BSTR* value, SHORT field) = 0;              // 2
  virtual HRESULT SetFieldValue(BSTR value, SHORT field) = 0;               // 3
  virtual HRESULT GetFieldLabel(BSTR* label, SHORT field) = 0;              // 4
  virtual HRESULT GetDefaultOperator(BSTR* op, SHORT field) = 0;            // 5
  virtual HRESULT GetFieldColumn(BSTR* column, SHORT field) = 0;            // 6
  virtual HRESULT GetFieldTable(BSTR* table, SHORT field) = 0;              // 7
  virtual HRESULT GetFieldType(SHORT* type, SHORT field) = 0;               // 8
  virtual HRESULT GetJoinKeyCount(SHORT* count) = 0;                        // 9
  virtual HRESULT GetJoinKey(SHORT index, BSTR* table, BSTR* column) = 0;   // 10
  // Field positions. Answers 1 (yes) or 0 (no).
  virtual HRESULT FindCriteriaField(BSTR text, SHORT* position, SHORT* skip) = 0;  // 11
  virtual HRESULT IsOperatorAllowed(BSTR op, SHORT* position, SHORT skip) = 0;     // 12
  virtual HRESULT FormatLiteral(BSTR* value, LONG unused, SHORT position, SHORT skip) = 0;  // 13
  virtual HRESULT GetResetFlag(SHORT field) = 0;                            // 14
  virtual HRESULT ResetValues() = 0;                                        // 15
  virtual HRESULT ReloadPickLists() = 0;                                    // 16
  virtual HRESULT FreePickLists() = 0;                                      // 17
  virtual HRESULT TranslateValue(BSTR* value, SHORT field, SHORT skip) = 0;  // 18
  // Places of the host's interface that a criteria object does not serve.
  virtual HRESULT Reserved19(SHORT* out) = 0;                               // 19
  virtual HRESULT Reserved20(LONG a, LONG b) = 0;                           // 20
  virtual HRESULT Reserved21(LONG a) = 0;                                   // 21
  virtual HRESULT Reserved22(LONG a) = 0;                                   // 22
  virtual HRESULT Reserved23(LONG a, LONG b, LONG c) = 0;                   // 23
  virtual HRESULT GetDisplayName(BSTR* name) = 0;                           // 24
  virtual HRESULT GetOperatorList(SHORT position, SHORT skip, BSTR** list, SHORT* count) = 0;  // 25
  virtual HRESULT GetFieldPickList(SHORT position, SHORT skip, BSTR** list, SHORT* count) = 0;  // 26
  virtual HRESULT GetContactDatabase(IDispatch** database) = 0;             // 27
  virtual HRESULT PutContactDatabase(IDispatch* database) = 0;              // 28
  virtual HRESULT GetLiterals(IDispatch** literals) = 0;                    // 29
  virtual HRESULT PutRefLiterals(IDispatch* literals) = 0;                  // 30

 protected:
  ~ICriteriaLiterals() = default;
};

// Data types of a criteria field (GetFieldType).
enum CriteriaFieldType : SHORT {
  kCriteriaText = 0,
  kCriteriaDate = 1,
  kCriteriaInteger = 2,
  kCriteriaCurrency = 3,
};
