#pragma once

#include "link/CXmit.h"
#include "service/TransferHost.h"

// Holds a transfer open for as long as it lives: the host has taken input away, and every
// wait for a reply lets the host keep the window answering.
class TransferScope {
 public:
  TransferScope(CXmit& link, TransferHost& host) : m_link(link), m_host(host) {
    m_host.BeginTransfer();
    m_link.SetWaitHook([&host] { host.WhileReplyAwaited(); });
  }
  ~TransferScope() {
    m_link.SetWaitHook({});
    m_host.EndTransfer();
  }
  TransferScope(const TransferScope&) = delete;
  TransferScope& operator=(const TransferScope&) = delete;

 private:
  CXmit& m_link;
  TransferHost& m_host;
};
