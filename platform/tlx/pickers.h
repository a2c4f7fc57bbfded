// The host platform's pickers and look-ups (tlxpub, tlxutob): the contact
// picker of a document, the user picker, a user found by key, and new GUIDs.
// A picker asks the installed modal responder, which chooses as the user
// would, from the entries the host's databases offer (IPickChoices).
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// What TLX_SelectUserOrContact picks.
inline constexpr int kPickUsers = 3;

// The contact picker over the contacts of the document's contact database.
// When a contact is chosen, `*result` becomes 1, `contactGuid` its GUID
// literal, and the answer is its display text; otherwise `*result` and
// `contactGuid` stay as they were and the answer is empty.
PLATFORM_API std::string TLX_GetContact(IDispatch* document, std::string& contactGuid, int options,
                                        SHORT* result);

// The user picker (`what` kPickUsers) over the users of `database` (the
// UserDatabase): the chosen user goes into `collection` (the host decides
// what its entry holds; the stand-in host's is the user's GUID literal).
// Answers 1 when the user confirmed a choice, 0 otherwise; other kinds of
// picker are not offered and answer 0.
PLATFORM_API int TLX_SelectUserOrContact(int what, IDispatch* database, int flags,
                                         IHostCollection* collection, int a, int b, int single,
                                         int c, int d);

// Looks a user up by the key the user picker gives. S_OK with the user, or
// a failing HRESULT and null.
PLATFORM_API HRESULT TLX_GetUser(IUserDatabase* database, const std::string& key, IUser** user,
                                 int options);

// A new GUID as a Jet GUID literal ("{guid {...}}").
PLATFORM_API std::string TLX_GetNewGUID();
