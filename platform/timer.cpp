#include "platform/timer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/controls/control.h"

namespace korvi {

Timer::Timer(Clock& clock, int intervalMs, bool enabled) : clock_(clock), interval_(0), enabled_(enabled) {
  SetInterval(intervalMs);
  clock_.Attach(*this);
}

Timer::~Timer() { clock_.Detach(*this); }

void Timer::SetInterval(int ms) {
  if (ms < 0 || ms > 65535) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  interval_ = ms;
  clock_.Changed(*this);
}

void Timer::SetEnabled(bool v) {
  enabled_ = v;
  clock_.Changed(*this);
}

void FakeClock::Attach(Timer& t) {
  entries_.push_back(Entry{&t, now_ + t.Interval(), nextOrder_++});
}

void FakeClock::Detach(Timer& t) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &t; });
}

void FakeClock::Changed(Timer& t) {
  for (Entry& e : entries_) {
    if (e.timer == &t) e.due = now_ + t.Interval();
  }
}

void FakeClock::Advance(int64_t ms) {
  if (ms < 0) throw std::invalid_argument("FakeClock::Advance: negative time");
  const int64_t end = now_ + ms;
  for (;;) {
    Entry* next = nullptr;
    for (Entry& e : entries_) {
      if (!e.timer->Running() || e.due > end) continue;
      if (!next || e.due < next->due || (e.due == next->due && e.order < next->order)) next = &e;
    }
    if (!next) break;
    now_ = std::max(now_, next->due);
    Timer* t = next->timer;
    next->due = now_ + t->Interval();
    t->Fire();  // may destroy or change timers: entries_ is re-read next round
  }
  now_ = end;
}

}  // namespace korvi
