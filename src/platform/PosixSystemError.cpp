/*
 * Turns an errno value into the C library's own message text.
 */
#include <cstring>

#include "platform/SystemError.h"

std::string SystemErrorText(int code) {
  return std::strerror(code);
}
