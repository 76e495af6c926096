#pragma once

// The programs under test and their simulated boxes answer each other within the link's
// time-outs of a few hundred milliseconds; on a machine busy with other work they get the
// processors first, where the test may raise them (otherwise they run as before). The kernel
// weighs a priority only against the processes of the same session, so work started in other
// sessions keeps its share.
//
// While it lives, the calling thread runs a few steps above its priority before, and so does
// every thread and program it starts meanwhile, from their first instruction on: raised
// afterwards, a program could have started threads of its own at the old priority.
class RaisedPriority {
 public:
  RaisedPriority();
  ~RaisedPriority();
  RaisedPriority(const RaisedPriority&) = delete;
  RaisedPriority& operator=(const RaisedPriority&) = delete;

 private:
  int m_before;
};
