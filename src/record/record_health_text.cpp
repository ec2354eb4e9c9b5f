// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_health_text.h"

#include <QCoreApplication>

namespace tallimo {

QString RecordHealthText(RecordHealth health) {
    switch (health) {
        case RecordHealth::kWritable:
            break;
        case RecordHealth::kReadOnly:
            //: Shown over the pupils when the record file was made by a newer version of the
            //: program: it is shown but never written.
            return QCoreApplication::translate(
                "PupilRecord",
                "The pupils' record comes from a newer Tallimo, so nothing is recorded.");
        case RecordHealth::kUnreadable:
            //: Shown when the file of the pupils' answers is damaged, locked or cannot be opened.
            return QCoreApplication::translate(
                "PupilRecord", "The pupils' record cannot be read, so nothing is recorded.");
    }
    return {};
}

}  // namespace tallimo
