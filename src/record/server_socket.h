// SPDX-License-Identifier: GPL-3.0-or-later
// A hold on the socket under an open connection to the school's server, so that another thread
// can cut the connection off while a statement waits on a server that answers nothing (its
// processes stopped, a cable pulled): the waiting call then fails at once, as when the server
// closes the connection. Neither the statement's timeout (the server's own) nor TCP keepalives
// (answered by the kernel of a stopped server, and absent on a Unix socket) end such a wait.
//
// The hold is a duplicate of the driver's descriptor: cutting it shuts the socket down for both,
// and it never names another file after the driver closes its own.
#pragma once

#include <QSqlDatabase>

namespace tallimo {

class ServerSocket {
  public:
    ServerSocket() = default;
    ~ServerSocket();
    ServerSocket(const ServerSocket&) = delete;
    ServerSocket& operator=(const ServerSocket&) = delete;

    // Holds the socket of the open PostgreSQL connection (nothing where the driver does not show
    // it), letting go of any held before.
    void Hold(const QSqlDatabase& database);
    void LetGo();
    // Shuts the held socket down: a call waiting on it returns with an error. Safe to call from
    // another thread than Hold's and LetGo's, under the same lock as those.
    void Cut() const;

  private:
    int descriptor_ = -1;
};

}  // namespace tallimo
