// Quote stripping of typed criteria: a name or value typed between quotes
// is taken without them.
#pragma once
#include <string>

// Removes white space at both ends and then, when the text is longer than
// two characters and begins and ends with the same quote (single or
// double), that one pair. Changes `text` and gives a copy of the result.
std::string StripQuotes(std::string& text);
