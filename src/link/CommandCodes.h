#pragma once

#include <cstddef>
#include <cstdint>

// Request codes (the high nibble of a request header) and their reply time-outs in ms.
constexpr uint8_t kCmdIdentify = 0x10;
constexpr uint8_t kCmdRestart = 0x20;
constexpr uint8_t kCmdPlayerAction = 0x30;  // 1 byte: 1 play, 2 record, 3 stop
constexpr uint8_t kCmdReadStatus = 0x40;
constexpr uint8_t kCmdWriteConfig = 0x50;  // lights the transfer lamp
constexpr uint8_t kCmdReadConfig = 0x70;
constexpr uint8_t kCmdShell = 0x80;  // narrow text of one command line; lamp
constexpr uint8_t kCmdLogoPrelude = 0x90;
constexpr uint8_t kCmdBoxFile = 0xA0;        // sub-operation first; empty payload: EDID
constexpr uint8_t kCmdArea = 0xB0;           // sub-operation first
constexpr uint8_t kCmdBlockFirmware = 0xC0;  // model 121 only; sub-operation first
constexpr uint8_t kCmdSetClock = 0xD0;       // 8 bytes, see ClockPayload

constexpr int kIdentifyTimeoutMs = 500;
constexpr int kRestartTimeoutMs = 500;
constexpr int kPlayerActionTimeoutMs = 1000;
constexpr int kReadStatusTimeoutMs = 500;
constexpr int kWriteConfigTimeoutMs = 500;
constexpr int kReadConfigTimeoutMs = 500;
constexpr int kShellTimeoutMs = 5000;
constexpr int kLogoPreludeTimeoutMs = 500;
constexpr int kSetClockTimeoutMs = 500;

// Sub-operations of kCmdBoxFile (files on the box) and their time-outs.
constexpr uint8_t kFileOpenWrite = 0x00;  // + narrow path; lamp
constexpr uint8_t kFileOpenRead = 0x01;   // + narrow path; reply: signed 32-bit size
constexpr size_t kFileSizeBytes = 4;      // the reply to kFileOpenRead
constexpr uint8_t kFileClose = 0x02;
constexpr uint8_t kFileRead = 0x03;    // + 16-bit count (at most kFileReadMax)
constexpr uint8_t kFileAppend = 0x04;  // + data (at most kFileAppendMax); lamp
constexpr int kEdidTimeoutMs = 5000;
constexpr int kFileOpenTimeoutMs = 200;
constexpr int kFileCloseTimeoutMs = 5000;
constexpr int kFileReadTimeoutMs = 500;
constexpr int kFileAppendTimeoutMs = 500;
constexpr int kFileReadMax = 2048;
constexpr int kFileAppendMax = 400;

// Sub-operations of kCmdArea (numbered memory areas) and their time-outs.
constexpr uint8_t kAreaSelect = 0x00;  // + 16-bit area number
constexpr uint8_t kAreaCommit = 0x02;
constexpr uint8_t kAreaData = 0x05;  // + data (at most kAreaDataMax)
constexpr int kAreaSelectTimeoutMs = 500;
constexpr int kAreaDataTimeoutMs = 5000;
constexpr int kAreaCommitTimeoutMs = 5000;
constexpr int kAreaDataMax = 512;

// Sub-operations of kCmdBlockFirmware and their time-outs.
constexpr uint8_t kFirmwareBegin = 0x00;
constexpr uint8_t kFirmwareBlock = 0x01;   // + 24-bit big-endian offset + data; lamp
constexpr uint8_t kFirmwareFinish = 0x02;  // lamp
constexpr int kFirmwareBeginTimeoutMs = 1000;
constexpr int kFirmwareBlockTimeoutMs = 5000;
constexpr int kFirmwareFinishTimeoutMs = 50000;
constexpr int kFirmwareBlockMax = 2048;
