// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/server_socket.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlDriver>
#include <QVariant>

namespace tallimo {

namespace {

// libpq's PQsocket, looked up in the copy Qt's driver has loaded: Tallimo does not link libpq
// itself, so a machine without the driver still runs it. Null where it cannot be found.
using SocketOf = int (*)(const void* connection);

SocketOf PqSocket() {
    static const SocketOf found = []() -> SocketOf {
        void* libpq = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        return libpq != nullptr ? reinterpret_cast<SocketOf>(dlsym(libpq, "PQsocket")) : nullptr;
    }();
    return found;
}

}  // namespace

ServerSocket::~ServerSocket() {
    LetGo();
}

void ServerSocket::Hold(const QSqlDatabase& database) {
    LetGo();
    if (!database.isOpen() || database.driver() == nullptr) {
        return;
    }
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0) {
        return;
    }
    const void* connection = *static_cast<void* const*>(handle.constData());
    const SocketOf socketOf = PqSocket();
    const int socket = connection != nullptr && socketOf != nullptr ? socketOf(connection) : -1;
    if (socket >= 0) {
        descriptor_ = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    }
}

void ServerSocket::LetGo() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

void ServerSocket::Cut() const {
    if (descriptor_ >= 0) {
        ::shutdown(descriptor_, SHUT_RDWR);
    }
}

}  // namespace tallimo
