#pragma once

// A window test's program and its in-process simulated boxes answer each other within the
// link's time-outs of a few hundred milliseconds; on a machine busy with other work they get
// the processors first, where the test may raise them (otherwise they run as before).
//
// While it lives, the calling thread runs a few steps above its priority before, and so does
// every thread it starts meanwhile.
class RaisedPriority {
 public:
  RaisedPriority();
  ~RaisedPriority();
  RaisedPriority(const RaisedPriority&) = delete;
  RaisedPriority& operator=(const RaisedPriority&) = delete;

 private:
  int m_before;
};
