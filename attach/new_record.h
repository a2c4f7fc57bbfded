// A new record through the host: the host application object is bound
// afresh, only its AddNewDocument is looked up, and the host opens the new
// record's sheet. Any failure to reach it ends quietly.
#pragma once
#include <string>

// The new record's GUID; empty when the host cannot be reached or the user
// created nothing.
std::string AddNewRecordDocument();
