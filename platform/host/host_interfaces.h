// The host application's object model, as far as the system calls it.
// Declarations only: the host implements them. Identifiers that the host
// publishes are its own; the rest are this platform layer's.
#pragma once
#include "platform/com/dispatch.h"

struct IHostContactResult;
struct IHostQuery;
struct IWorkSpace;
struct IUserDatabase;
struct IUser;
struct IHostCollection;
struct IPrefHelper;

// HostApplication is reached by IDispatch only (methods by name); its
// running-object name:
inline constexpr const char* kHostApplicationDisplayName = "VAZaz98";

// The SQL record set: one object per query.
struct IHostRecordset : IDispatch {
  static constexpr IID iid = MakeGuid("AF8F1A37-B725-11D0-B18B-0000C03D020D");
  using Base = IDispatch;
  virtual HRESULT SetOpenFlag(VARIANT_BOOL flag) = 0;
  virtual HRESULT SetODBC(VARIANT_BOOL odbc) = 0;
  virtual HRESULT SetDatabase(BSTR name) = 0;
  virtual HRESULT SetReadOnly(VARIANT_BOOL readOnly) = 0;
  // Exactly VARIANT_TRUE (-1) when there is no current row, else 0.
  virtual HRESULT GetEOF(VARIANT_BOOL* eof) = 0;
  // By column name (a "Table." prefix is ignored and the first match taken),
  // or by position in the result (a short or long, 0 the first column).
  virtual HRESULT GetField(VARIANT name, VARIANT* value) = 0;
  virtual HRESULT SetField(VARIANT name, VARIANT value) = 0;
  virtual HRESULT Open(BSTR sql, VARIANT options) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT MoveNext() = 0;
  virtual HRESULT AddNew() = 0;
  virtual HRESULT Edit() = 0;
  virtual HRESULT Update(SHORT* result) = 0;
  virtual HRESULT CancelUpdate() = 0;
  virtual HRESULT Delete() = 0;

 protected:
  ~IHostRecordset() = default;
};
inline constexpr CLSID CLSID_HostRecordset = MakeGuid("AF8F1A36-B725-11D0-B18B-0000C03D020D");

// The query object: one SQL text, or a contact or document GUID.
struct IHostQuery : IDispatch {
  static constexpr IID iid = MakeGuid("E2B4A5EC-289D-11CF-9A45-00AA00200D20");
  using Base = IDispatch;
  // Below 0 when the text was refused.
  virtual HRESULT SetSQL(BSTR sql) = 0;
  virtual HRESULT AddContact(BSTR contactGuid, SHORT* result) = 0;
  virtual HRESULT SetDocumentGUID(BSTR documentGuid) = 0;

 protected:
  ~IHostQuery() = default;
};
inline constexpr CLSID CLSID_HostQuery = MakeGuid("E2B4A5ED-289D-11CF-9A45-00AA00200D20");

struct IQueryOptions : IUnknown {
  static constexpr IID iid = MakeGuid("32EB1961-11A9-11CF-99DD-00AA00215819");
  using Base = IUnknown;
  virtual HRESULT GetOption(LONG* value) = 0;
  virtual HRESULT SetOption(LONG value) = 0;

 protected:
  ~IQueryOptions() = default;
};

struct IHostContactResult : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0001-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT MoveNext() = 0;
  // Non-zero when there is no current row.
  virtual HRESULT GetEnd(VARIANT_BOOL* end) = 0;
  virtual HRESULT SetMode(LONG mode) = 0;
  virtual HRESULT ReadContact(IDispatch* contact, LONG flag, SHORT* result) = 0;
  virtual HRESULT GetField(BSTR name, VARIANT* value) = 0;
  virtual HRESULT Run(IHostQuery* query) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT DeleteDocument(VARIANT documentGuid, SHORT* result) = 0;
  // An operation the host declares here that the system calls without
  // relying on what it does. Not abstract: results need not answer it.
  virtual HRESULT Reserved() { return S_OK; }
  virtual HRESULT GetDocument(LONG index, IDispatch** document) = 0;

 protected:
  ~IHostContactResult() = default;
};

// The keyed collection; indexes count from 1.
struct IHostCollection : IDispatch {
  static constexpr IID iid = MakeGuid("603E8981-531A-11CF-99DD-00AA00215819");
  using Base = IDispatch;
  virtual HRESULT Item(VARIANT index, VARIANT* item) = 0;
  // Fails when the key is already held.
  virtual HRESULT Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) = 0;
  virtual HRESULT Count(SHORT* count) = 0;

 protected:
  ~IHostCollection() = default;
};
inline constexpr CLSID CLSID_HostCollection = MakeGuid("603E8982-531A-11CF-99DD-00AA00215819");

// The list of strings; items and parts count from 1. It keeps every item
// appended; Count (a short) stops at 32,767, Item reaches every item.
struct IStringArray : IDispatch {
  static constexpr IID iid = MakeGuid("D0D064E0-519C-11CF-AD9F-00AA002174F4");
  using Base = IDispatch;
  virtual HRESULT Count(SHORT* count) = 0;
  virtual HRESULT SetDelimiter(BSTR delimiter) = 0;
  virtual HRESULT Item(LONG index, BSTR* text) = 0;
  virtual HRESULT Append(BSTR text, SHORT* index) = 0;
  // Two operations the host declares here that the system calls without
  // relying on what they do. Not abstract: arrays need not answer them.
  virtual HRESULT Reserved1(SHORT* result) {
    if (result) *result = 0;
    return S_OK;
  }
  virtual HRESULT Reserved2() { return S_OK; }
  // Sorts the items stably in ascending order (`descending` not 0: the
  // reverse), comparing texts as the host's ANSI strings compare (their
  // bytes in code page 936). `byKey` 1 compares the text before each item's
  // last delimiter, 0 the whole item.
  virtual HRESULT Sort(SHORT byKey, SHORT descending) = 0;
  virtual HRESULT GetPart(SHORT index, SHORT part, BSTR* text) = 0;
  virtual HRESULT Init(SHORT* ready) = 0;
  virtual HRESULT GetDelimiter(BSTR* delimiter) = 0;

 protected:
  ~IStringArray() = default;
};
inline constexpr CLSID CLSID_StringArray = MakeGuid("D0D064E1-519C-11CF-AD9F-00AA002174F4");
inline constexpr const char* kStringArrayProgId = "DAVEDI.StringArray.40";

// The database name is reached through three getters:
// ContactDatabase::GetDatabase -> IHostDatabase::GetConnection ->
// IHostConnection::GetName.
struct IHostConnection : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0002-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetName(BSTR* name) = 0;

 protected:
  ~IHostConnection() = default;
};

struct IHostDatabase : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0003-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetConnection(IHostConnection** connection) = 0;

 protected:
  ~IHostDatabase() = default;
};

struct IContactDatabase : IDispatch {
  static constexpr IID iid = MakeGuid("C72B0CC9-2E37-11CF-9A45-00AA00200D20");
  using Base = IDispatch;
  virtual HRESULT GetDatabase(IHostDatabase** database) = 0;
  virtual HRESULT OpenResult(VARIANT a, VARIANT b, VARIANT c, IHostContactResult** result) = 0;
  virtual HRESULT FindDocument(IHostQuery* query, VARIANT a, VARIANT b,
                               IHostContactResult** result) = 0;
  virtual HRESULT GetWorkSpace(IWorkSpace** workspace) = 0;
  virtual HRESULT GetUserDatabase(IUserDatabase** users) = 0;
  // The action templates that `criteria` (a text such as
  // "(ActionTemplateGUID) = {guid {...}}") selects, as an IHostTemplateList.
  // Not abstract, so that stand-ins that never look templates up need not
  // answer it.
  virtual HRESULT FindTemplates(VARIANT /*criteria*/, VARIANT, VARIANT, IDispatch** list) {
    if (list) *list = nullptr;
    return E_NOTIMPL;
  }
  // The database's preference object (_PrefHelper); it fails when the host
  // has none to give.
  virtual HRESULT GetPrefHelper(IPrefHelper** preferences) {
    if (preferences) *preferences = nullptr;
    return E_NOTIMPL;
  }
  // The display name of the contact with that GUID literal (the three
  // numbers choose the form; 0, -1, -1 the usual one). Empty for a contact
  // that does not exist.
  virtual HRESULT GetContactDisplayName(BSTR contactGuid, LONG /*form*/, LONG /*a*/, LONG /*b*/,
                                        BSTR* name) {
    (void)contactGuid;
    if (name) *name = nullptr;
    return E_NOTIMPL;
  }

 protected:
  ~IContactDatabase() = default;
};

struct IUser : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0004-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetGUID(BSTR* guid) = 0;      // Jet GUID literal
  virtual HRESULT GetName(BSTR* name) = 0;
  virtual HRESULT GetDisplayName(BSTR* name) = 0;
  virtual HRESULT GetLevel(SHORT* level) = 0;
  // The group list text: the user's group GUID literals, one after another.
  virtual HRESULT GetGroups(BSTR* groups) = 0;
  // Adds the user to a collection (what an entry holds is the host's).
  // Not abstract, so that stand-in users need not answer it.
  virtual HRESULT FillCollection(IHostCollection* /*collection*/) { return E_NOTIMPL; }

 protected:
  ~IUser() = default;
};

struct IUserDatabase : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0005-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetDisplayText(BSTR userGuid, BSTR* text) = 0;
  virtual HRESULT FindUser(BSTR userGuid, IUser** user) = 0;
  // Whether the current user holds the right `name` (operation `operation`
  // of group `group`). Not abstract, so that stand-ins without rights need
  // not answer it; a failure grants nothing.
  virtual HRESULT GrantOperation(LONG /*group*/, LONG /*operation*/, BSTR /*name*/,
                                 VARIANT_BOOL* granted) {
    if (granted) *granted = VARIANT_FALSE;
    return E_NOTIMPL;
  }
  // The user given last (SetUser): its group literals as the text that
  // follows IN in SQL, "(" + literals joined by ", " + ")"; empty when the
  // user has no groups or no user was given yet.
  virtual HRESULT GetGroupListSQL(BSTR* sql) {
    if (sql) *sql = nullptr;
    return E_NOTIMPL;
  }
  virtual HRESULT SetUser(BSTR /*userGuid*/) { return E_NOTIMPL; }

 protected:
  ~IUserDatabase() = default;
};

struct IWorkSpace : IDispatch {
  static constexpr IID iid = MakeGuid("929444A0-2267-11CF-99DD-00AA00215819");
  using Base = IDispatch;
  virtual HRESULT GetCurrentUser(IUser** user) = 0;
  virtual HRESULT GetContactDatabase(IContactDatabase** database) = 0;
  // The users of the workspace (the user picker's source). Not abstract, so
  // that stand-ins that never pick users need not answer it.
  virtual HRESULT GetUserDatabase(IUserDatabase** users) {
    if (users) *users = nullptr;
    return E_NOTIMPL;
  }

 protected:
  ~IWorkSpace() = default;
};

// The contact set's filter object.
struct IContactFilter : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0006-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetFilterText(BSTR* text) = 0;

 protected:
  ~IContactFilter() = default;
};

struct IContactSet : IDispatch {
  static constexpr IID iid = MakeGuid("C72B0CE7-2E37-11CF-9A45-00AA00200D20");
  using Base = IDispatch;
  virtual HRESULT GetDatabase(IContactDatabase** database) = 0;
  virtual HRESULT GetFilter(IContactFilter** filter) = 0;

 protected:
  ~IContactSet() = default;
};

struct IContact : IDispatch {
  static constexpr IID iid = MakeGuid("C72B0CD2-2E37-11CF-9A45-00AA00200D20");
  using Base = IDispatch;
  virtual HRESULT GetGUID(BSTR* guid) = 0;  // Jet GUID literal
  virtual HRESULT GetName(BSTR* name) = 0;
  virtual HRESULT GetFullName(BSTR* name) = 0;
  virtual HRESULT GetCompany(BSTR* company) = 0;
  virtual HRESULT GetBranch(BSTR* branch) = 0;
  // 1 for a company.
  virtual HRESULT GetKind(SHORT* kind) = 0;
  // Not 0: the company's contacts are found by ParentGUID; 0: by Company name.
  virtual HRESULT GetOutlineFlag(SHORT* flag) = 0;

 protected:
  ~IContact() = default;
};

// The security settings of a document. Types: 0 one user, 1 the members of a
// group, 2 everybody; each GUID (a Jet literal, empty when the type needs
// none) names the user or group its type requires.
struct IDocumentSecurity : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0007-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetEditType(LONG* type) = 0;
  virtual HRESULT GetViewType(LONG* type) = 0;
  virtual HRESULT GetEditGUID(BSTR* guid) = 0;
  virtual HRESULT GetViewGUID(BSTR* guid) = 0;

 protected:
  ~IDocumentSecurity() = default;
};

// A host document: an activity, or the document that stands for a record.
// GUIDs are Jet GUID literals; an empty text means none.
struct IContactDocument : IDispatch {
  static constexpr IID iid = MakeGuid("503549E9-3527-11CF-9A45-00AA00200D20");
  using Base = IDispatch;
  virtual HRESULT GetGUID(BSTR* guid) = 0;
  virtual HRESULT GetContactGUID(BSTR* guid) = 0;
  virtual HRESULT SetContactGUID(BSTR guid) = 0;
  virtual HRESULT GetUserGUID(BSTR* guid) = 0;
  // The document's type (for a record, its record document type).
  virtual HRESULT GetActionTemplateGUID(BSTR* guid) = 0;
  virtual HRESULT GetDescription(BSTR* text) = 0;
  virtual HRESULT SetDescription(BSTR text) = 0;
  virtual HRESULT SetTemplateValue(LONG value) = 0;
  virtual HRESULT GetFlags(LONG* flags) = 0;
  virtual HRESULT SetFlags(LONG flags) = 0;
  virtual HRESULT GetDate(DATE* date) = 0;
  virtual HRESULT GetSecurity(IDocumentSecurity** security) = 0;
  virtual HRESULT SetCollection(IHostCollection* collection) = 0;
  virtual HRESULT SetContactName(BSTR name) = 0;
  virtual HRESULT GetContactName(BSTR* name) = 0;
  // The document's contact entries (IDocumentContact objects).
  virtual HRESULT GetContactCollection(IHostCollection** contacts) = 0;
  // The document this one follows up: for an activity, its attached record.
  virtual HRESULT GetFollowUpGUID(BSTR* guid) = 0;
  virtual HRESULT SetFollowUpGUID(BSTR guid) = 0;

 protected:
  ~IContactDocument() = default;
};

// One contact entry of a document; setting its contact changes the document's.
struct IDocumentContact : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D000A-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetContactGUID(BSTR* guid) = 0;
  virtual HRESULT GetContactName(BSTR* name) = 0;
  virtual HRESULT GetDocumentGUID(BSTR* guid) = 0;
  virtual HRESULT SetContactGUID(BSTR guid) = 0;

 protected:
  ~IDocumentContact() = default;
};

// What a document knows of the databases it belongs to.
struct IDocumentData : IUnknown {
  static constexpr IID iid = MakeGuid("75F51721-A44C-11CF-BAD2-444553540000");
  using Base = IUnknown;
  virtual HRESULT GetContactDatabase(IContactDatabase** database) = 0;
  virtual HRESULT GetUserDatabase(IUserDatabase** users) = 0;

 protected:
  ~IDocumentData() = default;
};

// The database's preferences per user: numbered texts.
struct IPrefHelper : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D00A1-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  // The user's preference N; empty when it is not set.
  virtual HRESULT GetDBPref(BSTR userGuid, LONG id, BSTR* text) = 0;

 protected:
  ~IPrefHelper() = default;
};

// Action templates found by ContactDatabase::FindTemplates.
struct IHostTemplateList : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0008-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  // -1 gives the first template; 1 to the count give templates by position.
  virtual HRESULT GetItem(LONG index, IDispatch** item) = 0;

 protected:
  ~IHostTemplateList() = default;
};

struct IHostTemplate : IDispatch {
  static constexpr IID iid = MakeGuid("5A1D0009-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
  virtual HRESULT GetValue(LONG* value) = 0;

 protected:
  ~IHostTemplate() = default;
};

// The host's product-name object: texts for keys such as
// "WinClient/ShortProductName"; a key it does not know fails.
struct IQNameGen : IDispatch {
  static constexpr IID iid = MakeGuid("8B50EC08-AFDB-4EB2-BD33-6B1F4499DB12");
  using Base = IDispatch;
  virtual HRESULT Lookup(BSTR key, BSTR* text) = 0;

 protected:
  ~IQNameGen() = default;
};
inline constexpr CLSID CLSID_QNameGenCtl = MakeGuid("5A1D1001-0000-4000-8000-0000C05D0001");
inline constexpr const char* kQNameGenProgId = "QNameGen.QNameGenCtl.1";

// The host's page-registration object: enters a property page into the
// host's list of document pages, with its caption and the host's page frame.
struct IOVRegisterCtl : IDispatch {
  static constexpr IID iid = MakeGuid("F23CBF32-37C1-11D4-A262-00105AA44CC2");
  using Base = IDispatch;
  // Removes the page (its class id as "{...}") from the host's list.
  virtual HRESULT UnregisterPage(BSTR classId) = 0;
  virtual HRESULT RegisterPage(BSTR classId, BSTR caption, BSTR framePath) = 0;

 protected:
  ~IOVRegisterCtl() = default;
};
inline constexpr CLSID CLSID_OVRegisterCtl = MakeGuid("5A1D1002-0000-4000-8000-0000C05D0001");
inline constexpr const char* kOVRegisterProgId = "OVRegister.OVRegisterCtl.1";

// A host window that shows a further zone control: given the control's
// ProgID, its init string and the host objects it is handed, Show opens the
// window; Reactivate brings a shown window to the front again.
struct IHostZoneWindow : IDispatch {
  static constexpr IID iid = MakeGuid("C6EF649D-6A52-11D1-8F03-0000C0EB070D");
  using Base = IDispatch;
  virtual HRESULT SetProgID(BSTR progId) = 0;
  virtual HRESULT SetInitString(BSTR initString) = 0;
  virtual HRESULT SetWorkSpace(IDispatch* workSpace) = 0;
  virtual HRESULT SetContactSet(IDispatch* contactSet) = 0;
  virtual HRESULT SetContact(IDispatch* contact) = 0;
  virtual HRESULT SetFlags(LONG flags) = 0;
  virtual HRESULT Show() = 0;
  virtual HRESULT Reactivate(LONG flags) = 0;

 protected:
  ~IHostZoneWindow() = default;
};
inline constexpr CLSID CLSID_HostZoneWindow = MakeGuid("C6EF649E-6A52-11D1-8F03-0000C0EB070D");

// The host's column items and the collection of them that also shows the
// host's column-chooser dialog. Items are counted from 1.
struct IHostColumnItem : IDispatch {
  static constexpr IID iid = MakeGuid("D0D06520-519C-11CF-AD9F-00AA002174F4");
  using Base = IDispatch;
  virtual HRESULT GetName(BSTR* name) = 0;
  virtual HRESULT SetName(BSTR name) = 0;
  virtual HRESULT GetField(BSTR* field) = 0;
  virtual HRESULT SetField(BSTR field) = 0;
  virtual HRESULT GetSecondFlag(SHORT* flag) = 0;
  virtual HRESULT SetSecondFlag(SHORT flag) = 0;
  virtual HRESULT GetCaption(BSTR* caption) = 0;
  virtual HRESULT SetCaption(BSTR caption) = 0;
  virtual HRESULT GetRightAligned(SHORT* right) = 0;
  virtual HRESULT SetRightAligned(SHORT right) = 0;
  virtual HRESULT GetWidth(SHORT* width) = 0;
  virtual HRESULT SetWidth(SHORT width) = 0;

 protected:
  ~IHostColumnItem() = default;
};
inline constexpr CLSID CLSID_HostColumnItem = MakeGuid("D0D06521-519C-11CF-AD9F-00AA002174F4");

struct IHostColumnChooser : IDispatch {
  static constexpr IID iid = MakeGuid("42AECA10-54EC-11CF-AD9F-00AA002174F4");
  using Base = IDispatch;
  // The item at a 1-based index (a VARIANT short); E_INVALIDARG outside.
  virtual HRESULT Item(VARIANT index, IDispatch** item) = 0;
  // Appends the item (an object holding IHostColumnItem).
  virtual HRESULT Add(VARIANT item, VARIANT key, VARIANT before, VARIANT after) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT Count(SHORT* count) = 0;
  // Shows the chooser with this collection's items as the candidates and
  // `chosen` as the columns chosen so far; on a confirmed choice `chosen`
  // holds the chosen items in their order and `result` is 0.
  virtual HRESULT Choose(IHostColumnChooser* chosen, BSTR title, IStringArray* dialogColumns,
                         LONG reserved1, LONG reserved2, SHORT* result) = 0;

 protected:
  ~IHostColumnChooser() = default;
};
inline constexpr CLSID CLSID_HostColumnChooser = MakeGuid("42AECA11-54EC-11CF-AD9F-00AA002174F4");
