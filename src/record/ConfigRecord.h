#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "record/DeviceConfig.h"

// The configuration record of commands 0x50 and 0x70 and of configuration files. The layout
// is chosen by the model code alone: the record carries no marker of its own.

// Takes a received record of `length` bytes into `out`: the fields it carries, the
// terrestrial defaults and the clamps; fields the layout does not carry keep their values.
// A record that cannot be taken whole is refused (false) and `out` is left untouched: one
// over kMaxRecordBytes, one that ends inside a field that must be there (any field before
// the optional tail, or a field cut in its middle), or one with more schedule entries than
// a configuration holds. Bytes after the last field the layout knows are ignored.
bool DecodeConfigRecord(const uint8_t* bytes, size_t length, uint8_t modelCode, DeviceConfig& out);

// As DecodeConfigRecord, and the record must be the whole layout as a write makes it: every
// byte belongs to it and every optional field is there. The optional parts are what let a
// file of one layout pass for one of another (a file without a schedule part reads as a
// schedule model's with no entries), and a file is always written with all of them.
bool DecodeWholeConfigRecord(const uint8_t* bytes, size_t length, uint8_t modelCode,
                             DeviceConfig& out);

// A file does not name its model: the first model of kOneModelPerLayout whose whole layout
// the bytes are stands for it; nullopt when they are the whole layout of none.
std::optional<uint8_t> ModelOfWholeRecord(const std::vector<uint8_t>& bytes);

// The record for `config` in the model's layout, with every optional field. The values are
// written as held; the corrections of a write are PrepareConfigForWrite's. Empty when the
// record cannot be built within kMaxRecordBytes or ScheduleCount lies outside 0..10, so
// that nothing partial is ever sent or saved.
std::vector<uint8_t> EncodeConfigRecord(const DeviceConfig& config, uint8_t modelCode);
