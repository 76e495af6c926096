/*
 * Per-thread stream pointers redirect Out() and Err(). OutputCapture saves the previous pair and
 * restores it when destroyed, so captures can nest.
 */
#include "cli/CliOutput.h"

#include <iostream>

namespace {

thread_local std::ostream* t_out = nullptr;
thread_local std::ostream* t_err = nullptr;

}  // namespace

std::ostream& Out() {
  return t_out != nullptr ? *t_out : std::cout;
}

std::ostream& Err() {
  return t_err != nullptr ? *t_err : std::cerr;
}

OutputCapture::OutputCapture(std::ostream& out, std::ostream& err)
    : m_oldOut(t_out), m_oldErr(t_err) {
  t_out = &out;
  t_err = &err;
}

OutputCapture::~OutputCapture() {
  t_out = m_oldOut;
  t_err = m_oldErr;
}
