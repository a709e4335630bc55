#pragma once
//! \file
//! \brief NumberIndex: the position (1..count) of the object with a given
//! object number, remembered between look-ups.  A remembered position is
//! used only after checking that the object there still has the number, so
//! objects renumbered, added, removed or reordered are found as by a scan
//! from the first object; when the check fails the map is rebuilt once.  On
//! duplicate numbers the first object wins, as a scan would return.
//!
//! The map is a cache: a const look-up may rebuild it.  It is not shared
//! between threads.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace korvi {

class NumberIndex {
 public:
  //! The position of number \p n among objects 1..\p count, whose numbers
  //! \p numberOf(i) gives; 0 when none has it.  Numbers below 1 are never
  //! found.
  template <class NumberOf>
  int16_t Find(int n, int count, NumberOf&& numberOf) const {
    if (n < 1) return 0;
    if (Valid(n, count, numberOf)) return at_[static_cast<std::size_t>(n)];
    Rebuild(count, numberOf);
    return Valid(n, count, numberOf) ? at_[static_cast<std::size_t>(n)] : 0;
  }

 private:
  template <class NumberOf>
  bool Valid(int n, int count, NumberOf& numberOf) const {
    if (static_cast<std::size_t>(n) >= at_.size()) return false;
    const int i = at_[static_cast<std::size_t>(n)];
    return i >= 1 && i <= count && numberOf(i) == n;
  }
  template <class NumberOf>
  void Rebuild(int count, NumberOf& numberOf) const {
    int highest = 0;
    for (int i = 1; i <= count; ++i) highest = std::max(highest, static_cast<int>(numberOf(i)));
    at_.assign(static_cast<std::size_t>(highest) + 1, 0);
    for (int i = 1; i <= count; ++i) {
      const int m = numberOf(i);
      if (m >= 1 && at_[static_cast<std::size_t>(m)] == 0) at_[static_cast<std::size_t>(m)] = static_cast<int16_t>(i);
    }
  }

  mutable std::vector<int16_t> at_;
};

}  // namespace korvi
