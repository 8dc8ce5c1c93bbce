// The state of the login library for the life of the process: the connection parameters, the
// one TCP client, the values of the last login and the texts and lists handed to callers.
#pragma once

#include "centre_rights.h"
#include "loginfile/connection_file.h"
#include "firm_list.h"
#include "login_client.h"
#include "login_values.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace lgn {

struct Library {
    static const QString kFileName; // "VELT_LGN.dll"
    static const QString kVersion;  // "5.07"

    // Input of the login call.
    QString product, version, filePath;
    bool remoteAllowed = false;

    ConnectionFile file;
    // The server answered by the connection choice, and whether "another server" was taken;
    // the firm list asks with the chosen server's numbers for as long as its connection lasts.
    bool remoteFlag = false;
    QString chosenHost;
    int chosenPort = 0;
    QString chosenNumbers;

    LoginClient client;
    QString networkAddress;
    FirmList firms;
    LoginValues values;
    bool loggedIn = false; // the last login was accepted
    CentreRights centres;
    QString approverDescription;
    bool messageService = false;

    // What the exports hand out: lists owned here, and getter texts valid until the next login.
    QStringList centreList;
    QStringList centreDescriptions;
    QHash<QByteArray, QByteArray> texts;

    // The database server: the chosen host under the remote flag, else DBSERVER.
    // The connection text is empty until a login is accepted, as every other getter.
    QString databaseServer() const { return remoteFlag ? chosenHost : values.dbServer; }
    QString connectionText() const;
    // Takes over a new login's values: lists, centre rights and getter texts.
    void takeLogin(const LoginValues& login, bool accepted);
    void refreshTexts();
    const char* text(const char* name) const;
};

Library& library();

} // namespace lgn
