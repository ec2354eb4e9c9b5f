// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_problem.h"

#include <QCoreApplication>

namespace tallimo {

namespace {

bool Says(const QString& text, const char* words) {
    return text.contains(QLatin1String(words), Qt::CaseInsensitive);
}

}  // namespace

ServerProblem ProblemOf(const QSqlError& error) {
    if (error.type() == QSqlError::NoError) {
        return ServerProblem::kNone;
    }
    // SQLSTATE where the server gave one; a connection that failed has only libpq's text.
    const QString state = error.nativeErrorCode();
    // 3F000: no schema in the role's search path that it may use, so nowhere for its tables (the
    // role's own schema is missing, or USAGE on the one holding the tables was never granted).
    if (state == QLatin1String("42501") || state == QLatin1String("3F000")) {
        return ServerProblem::kNoRights;
    }
    if (state == QLatin1String("28P01") || state == QLatin1String("28000")) {
        return ServerProblem::kPassword;
    }
    // A lock or a statement that took too long (lock_timeout, statement_timeout): a server that
    // does not answer in time is as good as away, and is tried again later.
    if (state == QLatin1String("55P03") || state == QLatin1String("57014")) {
        return ServerProblem::kAway;
    }
    const QString text = error.databaseText();
    if (Says(text, "could not translate host name")) {
        return ServerProblem::kUnknownHost;
    }
    if (Says(text, "password") || Says(text, "authentication failed")) {
        return ServerProblem::kPassword;
    }
    if (Says(text, "permission denied")) {
        return ServerProblem::kNoRights;
    }
    // A database or role that is not there is a mistake in the settings, not a server away.
    if (Says(text, "does not exist")) {
        return ServerProblem::kOther;
    }
    if (Says(text, "SSL") || Says(text, "certificate") || Says(text, "GSSAPI")) {
        return ServerProblem::kSecureConnection;
    }
    if (Says(text, "could not connect") || Says(text, "Connection refused") ||
        Says(text, "No such file or directory") || Says(text, "timeout expired") ||
        Says(text, "server closed the connection") || Says(text, "terminating connection") ||
        Says(text, "the database system is") || Says(text, "no connection to the server") ||
        Says(text, "Network is unreachable") || Says(text, "No route to host") ||
        error.type() == QSqlError::ConnectionError) {
        return ServerProblem::kAway;
    }
    return ServerProblem::kOther;
}

QString ServerProblemText(ServerProblem problem, const QString& detail) {
    QString sentence;
    switch (problem) {
        case ServerProblem::kNone:
            return {};
        case ServerProblem::kAway:
            return QCoreApplication::translate(
                "PupilRecord",
                "The school's server cannot be reached. Answers will be sent when it can.");
        case ServerProblem::kNoDriver:
            return QCoreApplication::translate(
                "PupilRecord",
                "The school's server cannot be used: this computer lacks the PostgreSQL driver "
                "for Qt (the package libqt6sql6-psql). Answers are kept on this computer.");
        case ServerProblem::kUnknownHost:
            sentence = QCoreApplication::translate(
                "PupilRecord",
                "The school's server cannot be found: the name in Tallimo's school settings is "
                "not known on the network. Answers are kept on this computer.");
            break;
        case ServerProblem::kPassword:
            sentence = QCoreApplication::translate(
                "PupilRecord",
                "The school's server refused Tallimo's password: the password file on this "
                "computer needs checking. Answers are kept on this computer.");
            break;
        case ServerProblem::kSecureConnection:
            sentence = QCoreApplication::translate(
                "PupilRecord",
                "The school's server refused a secure connection: its certificate or the "
                "settings' sslmode need checking. Answers are kept on this computer.");
            break;
        case ServerProblem::kNoRights:
            sentence = QCoreApplication::translate(
                "PupilRecord",
                "Tallimo's role on the school's server lacks the rights it needs: the grants in "
                "Tallimo's README need running. Answers are kept on this computer.");
            break;
        case ServerProblem::kNewerSchema:
            return QCoreApplication::translate(
                "PupilRecord",
                "The school's server holds a record made by a newer version of Tallimo: this "
                "computer's Tallimo needs updating. Answers are kept on this computer.");
        case ServerProblem::kOther:
            sentence = QCoreApplication::translate(
                "PupilRecord",
                "The school's server cannot be used just now. Answers are kept on this computer.");
            break;
    }
    const QString driverText = detail.trimmed();
    return driverText.isEmpty() ? sentence
                                : sentence + QStringLiteral(" (") + driverText + QLatin1Char(')');
}

}  // namespace tallimo
