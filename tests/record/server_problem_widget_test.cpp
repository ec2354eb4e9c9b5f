// SPDX-License-Identifier: GPL-3.0-or-later
// What libpq says when a school's server turns a machine away, and the sentence a teacher gets.
// The server's own refusals (a password, rights, a host name, a server gone) are also met for
// real in server_pupil_record_test.cpp; these are the ones a test cluster cannot give.
#include <gtest/gtest.h>

#include <QSqlError>

#include "record/server_problem.h"

namespace tallimo {
namespace {

QSqlError ConnectionFailed(const char* libpqText) {
    return QSqlError(QStringLiteral("QPSQL: Unable to connect"), QString::fromUtf8(libpqText),
                     QSqlError::ConnectionError);
}

TEST(ServerProblem, EachRefusalIsNamedInASentenceWithTheDriversWordsAfterIt) {
    const struct {
        const char* libpq;
        ServerProblem problem;
    } kCases[] = {
        {"server does not support SSL, but SSL was required", ServerProblem::kSecureConnection},
        {"SSL error: certificate verify failed", ServerProblem::kSecureConnection},
        {"connection to server at \"10.0.0.5\", port 5432 failed: Connection refused",
         ServerProblem::kAway},
        {"connection to server at \"10.0.0.5\", port 5432 failed: timeout expired",
         ServerProblem::kAway},
        {"connection to server on socket \"/run/x/.s.PGSQL.5432\" failed: FATAL:  database "
         "\"tallimo\" does not exist",
         ServerProblem::kOther},
        {"could not translate host name \"db.invalid\" to address: Name or service not known",
         ServerProblem::kUnknownHost},
        {"connection to server at \"db\", port 5432 failed: FATAL:  password authentication "
         "failed for user \"tallimo\"",
         ServerProblem::kPassword},
    };
    for (const auto& refusal : kCases) {
        SCOPED_TRACE(refusal.libpq);
        EXPECT_EQ(ProblemOf(ConnectionFailed(refusal.libpq)), refusal.problem);
    }
    // A lock or a statement that took too long: the server did not answer in time.
    for (const char* state : {"55P03", "57014"}) {
        EXPECT_EQ(ProblemOf(QSqlError(QStringLiteral("QPSQL: Unable to create query"),
                                      QStringLiteral("canceling statement"),
                                      QSqlError::StatementError, QString::fromLatin1(state))),
                  ServerProblem::kAway)
            << state;
    }
    EXPECT_EQ(ProblemOf(QSqlError()), ServerProblem::kNone);
    EXPECT_TRUE(ServerProblemText(ServerProblem::kNone).isEmpty());

    // Never the driver's text alone: the sentence first, the text after it where it helps.
    const QString text = ServerProblemText(ServerProblem::kSecureConnection,
                                           QStringLiteral("SSL error: certificate verify failed"));
    EXPECT_TRUE(text.startsWith(ServerProblemText(ServerProblem::kSecureConnection)));
    EXPECT_TRUE(text.endsWith(QStringLiteral("(SSL error: certificate verify failed)")));
    EXPECT_EQ(
        ServerProblemText(ServerProblem::kAway, QStringLiteral("Connection refused")),
        QStringLiteral("The school's server cannot be reached. Answers will be sent when it can."));
}

}  // namespace
}  // namespace tallimo
