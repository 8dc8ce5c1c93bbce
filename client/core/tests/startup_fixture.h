// Test support for the main window's start-up: a client context with table login values over
// a fresh firm database, the login library replaced by a scripted stand-in, and the report,
// messenger and the other libraries' set-up calls recorded in one list.
#pragma once

#include "client_context.h"
#include "mdiform.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace startuptest {

// What the login stand-in answers: the login's result, its connection text, the close question.
struct LoginScript {
    bool loginAnswer = true;
    QString connectionText;
    bool closeAnswer = true;
    int logins = 0;
    std::function<void()> duringLogin; // runs while the login "dialog" is up
};
LoginScript& script();

// Installs the stand-ins and recorders in the binding tables (the real libraries stay
// in every entry the start-up does not reach).
void installStandIns();

// A main window over `connectionText`, with its common data folder in a temporary folder, the
// termination recorded instead of ending the test, and the hooks counted.
struct Fixture {
    explicit Fixture(const QString& connectionText);
    ~Fixture();
    core::TableLoginValues* login = nullptr;
    std::unique_ptr<core::ClientContext> context;
    std::unique_ptr<core::Tmdiform> window;
    QTemporaryDir common;
    QList<int> terminations;
    QStringList hooks;
    // Shows the window (or shows it again) and waits for the start-up's end; its readiness.
    bool showAndWait();
};

} // namespace startuptest
