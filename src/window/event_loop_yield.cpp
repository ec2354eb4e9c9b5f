// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/event_loop_yield.h"

#include <QCoreApplication>

#include "window/program_end.h"

namespace tallimo {

void EventLoopYield::Yield() {
    // Handles the pending Qt events, so the window keeps answering while a build runs.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (IsProgramEnding()) {
        // Throwing unwinds the build, so no further step runs once the program is ending.
        throw BuildCancelled{};
    }
    // An empty check is skipped; the check runs after the events, so it sees what they changed.
    if (check_) {
        check_();
    }
}

}  // namespace tallimo
