// The built-in string table (UTF-8 here; CP932 once registered).
#pragma once

#include <vector>

struct StringResource {
  unsigned id;
  const char* text;
};

const std::vector<StringResource>& PluginStringTable();
