/*
 * Windows path rules: both slashes separate, a backslash is preferred, and an empty folder or a
 * drive such as C: is a root.
 */
#include "converter/PathSyntax.h"

bool IsPathSeparator(char c) {
  return c == '\\' || c == '/';
}

char PreferredPathSeparator() {
  return '\\';
}

bool IsRootBeforeSeparator(std::string_view folder) {
  return folder.empty() || folder.back() == ':';
}
