#pragma once
//! \brief Timers and the clock that drives them.  A `Timer` fires onTimer
//! every Interval milliseconds while Enabled and its interval is above 0.
//! `FakeClock` (tests, headless runs) fires due timers when time is
//! advanced; the Qt clock drives each timer with a QTimer.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace korvi {

class Timer;

class Clock {
 public:
  virtual ~Clock() = default;
  //! Milliseconds since an arbitrary start.
  virtual int64_t NowMs() const = 0;

 protected:
  friend class Timer;
  virtual void Attach(Timer& t) = 0;
  virtual void Detach(Timer& t) = 0;
  //! The timer's Interval or Enabled changed: restart its period.
  virtual void Changed(Timer& t) = 0;
};

class Timer {
 public:
  explicit Timer(Clock& clock, int intervalMs = 0, bool enabled = true);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  //! 0..65535 ms; 0 stops the timer.  Setting it restarts the period.
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  //! Enabling restarts the period.
  void SetEnabled(bool v);
  //! True when the timer will fire.
  bool Running() const { return enabled_ && interval_ > 0; }

  //! Runs onTimer (the clock calls it).
  void Fire() {
    if (onTimer) onTimer();
  }
  std::function<void()> onTimer;

 private:
  Clock& clock_;
  int interval_;
  bool enabled_;
};

//! A clock that stands still until Advance moves it.
class FakeClock : public Clock {
 public:
  int64_t NowMs() const override { return now_; }
  //! Moves time forward by \p ms, firing every timer that falls due, in
  //! order of due time (ties in order of attachment).  A timer re-arms one
  //! interval after the moment it fired.
  void Advance(int64_t ms);

 protected:
  void Attach(Timer& t) override;
  void Detach(Timer& t) override;
  void Changed(Timer& t) override;

 private:
  struct Entry {
    Timer* timer;
    int64_t due;
    uint64_t order;
  };
  std::vector<Entry> entries_;
  int64_t now_ = 0;
  uint64_t nextOrder_ = 0;
};

}  // namespace korvi
