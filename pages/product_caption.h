// The caption of the page module's own message boxes and its application
// name: the module's name format (string 1) with the host's short product
// name in it.
#pragma once
#include <string>

std::string ProductCaption();
