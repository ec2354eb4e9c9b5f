// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the help viewer: a program and its arguments, never through a shell. Tests record
// the call instead of starting anything.
#pragma once

#include <QString>
#include <QStringList>

namespace tallimo {

class HelpViewerStarter {
  public:
    virtual ~HelpViewerStarter() = default;
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

class ProcessHelpViewerStarter final : public HelpViewerStarter {
  public:
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace tallimo
