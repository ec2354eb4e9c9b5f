// SPDX-License-Identifier: GPL-3.0-or-later
// One worksheet at a time: the composer's state is shared by the whole program and its division
// loops yield to the event loop, so a second composition started from an event handled there
// would draw from the first one's half-finished state. Whoever composes holds the lock; a
// request that finds it held is ignored.
#pragma once

namespace tallimo {

class CompositionLock {
  public:
    bool Held() const { return held_; }

    // Holds the lock for its lifetime, if it was free.
    class Hold {
      public:
        explicit Hold(CompositionLock& lock) : lock_(lock), owns_(!lock.held_) {
            lock_.held_ = true;
        }
        ~Hold() {
            if (owns_) {
                lock_.held_ = false;
            }
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        // False when someone else was already composing.
        bool Acquired() const { return owns_; }

      private:
        CompositionLock& lock_;
        bool owns_;
    };

  private:
    bool held_ = false;
};

}  // namespace tallimo
