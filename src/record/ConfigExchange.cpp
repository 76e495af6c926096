/*
 * Moves the configuration record to and from the box over a CXmit link, one command each way. A
 * read copies the reply only when the transaction succeeded and its length is 1..kMaxRecordBytes.
 * A write sets the transfer lamp flag before sending.
 */
#include "record/ConfigExchange.h"

#include "link/CommandCodes.h"
#include "record/DeviceConfig.h"

bool ReadConfigRecord(CXmit& link, std::vector<uint8_t>& record) {
  if (!link.SendCommand(kCmdReadConfig, nullptr, 0, kReadConfigTimeoutMs) ||
      link.m_nReplyLen <= 0 || static_cast<size_t>(link.m_nReplyLen) > kMaxRecordBytes) {
    return false;
  }
  record.assign(link.m_abReply.begin(), link.m_abReply.begin() + link.m_nReplyLen);
  return true;
}

bool WriteConfigRecord(CXmit& link, const std::vector<uint8_t>& record) {
  link.m_bTransferLamp = true;
  return link.SendCommand(kCmdWriteConfig, record.data(), record.size(), kWriteConfigTimeoutMs);
}
