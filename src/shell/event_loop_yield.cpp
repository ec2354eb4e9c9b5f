/*
 * Lets queued events run mid-build, throws BuildCancelled once the program is ending, then runs
 * any check set.
 */
#include "shell/event_loop_yield.h"

#include <QCoreApplication>

#include "shell/program_end.h"

namespace tallimo {

void EventLoopYield::Yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (IsProgramEnding()) {
        throw BuildCancelled{};
    }
    if (check_) {
        check_();
    }
}

}  // namespace tallimo
