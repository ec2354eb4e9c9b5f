// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pupil_name_rule.h"

#include <QCoreApplication>

namespace tallimo {

QString TrimmedPupilName(const QString& typed) {
    return typed.trimmed();
}

namespace {

const Pupil* SameNameIgnoringCase(const QString& name, const std::vector<Pupil>& others) {
    for (const Pupil& other : others) {
        if (QString::fromStdString(other.name).compare(name, Qt::CaseInsensitive) == 0) {
            return &other;
        }
    }
    return nullptr;
}

}  // namespace

PupilNameFault CheckPupilName(const QString& name, const std::vector<Pupil>& others) {
    if (name.isEmpty()) {
        return PupilNameFault::kEmpty;
    }
    // Counted as characters a reader sees one by one, so an emoji or an accented letter typed as
    // one code point counts once.
    if (name.toUcs4().size() > kLongestPupilName) {
        return PupilNameFault::kTooLong;
    }
    return SameNameIgnoringCase(name, others) != nullptr ? PupilNameFault::kTaken
                                                         : PupilNameFault::kNone;
}

QString PupilNameFaultText(PupilNameFault fault, const QString& name,
                           const std::vector<Pupil>& others) {
    switch (fault) {
        case PupilNameFault::kNone:
            break;
        case PupilNameFault::kEmpty:
            //: Message when a pupil's name is empty or only blanks.
            return QCoreApplication::translate("PupilsPage",
                                               "A pupil's name needs at least one character.");
        case PupilNameFault::kTooLong:
            //: Message when a pupil's name is longer than 40 characters.
            return QCoreApplication::translate("PupilsPage",
                                               "A pupil's name can have at most 40 characters.");
        case PupilNameFault::kTaken: {
            const Pupil* listed = SameNameIgnoringCase(name, others);
            //: Message when another pupil has the same name (capitals and small letters count as
            //: the same); %1 is the name.
            return QCoreApplication::translate("PupilsPage", "There is a pupil called %1 already.")
                .arg(listed != nullptr ? QString::fromStdString(listed->name) : name);
        }
    }
    return {};
}

}  // namespace tallimo
