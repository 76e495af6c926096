/*
 * Decides whether the form may start a conversion and completes a browsed destination, both by the
 * same case-insensitive check that a path ends in ".ts".
 */
#include "converter/FormCheck.h"

#include <cctype>

bool EndsWithTs(std::string_view path) {
  if (path.size() < 3) {
    return false;
  }
  const std::string_view tail = path.substr(path.size() - 3);
  // The cast keeps bytes above 127 from reaching toupper as negative values, so ".ts", ".TS" and
  // ".tS" all pass.
  return tail[0] == '.' && std::toupper(static_cast<unsigned char>(tail[1])) == 'T' &&
         std::toupper(static_cast<unsigned char>(tail[2])) == 'S';
}

bool IsFormComplete(std::string_view source, std::string_view destination) {
  return !source.empty() && EndsWithTs(destination);
}

std::string CompleteDestination(std::string path) {
  if (!EndsWithTs(path)) {
    path += ".ts";
  }
  return path;
}
