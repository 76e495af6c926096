#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What stood at a job's destination just before its script started.
struct PriorDestination {
  bool existed = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
};

PriorDestination LookAtDestination(const std::string& destination);

// Removes what a job that failed or was stopped left at its destination: a file that was not
// there before the job, or the one the user let it replace once the job has begun to write it.
// A file that stood there before and is as it was stays. Nothing is reported: the job's
// outcome is said already.
void RemoveUnfinishedDestination(const std::string& destination, const PriorDestination& prior);
