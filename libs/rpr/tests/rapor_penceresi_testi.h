// RaporPenceresiTesti: the set-up the report window tests share: the firm database (each test
// makes its own tables in it), a temporary folder for the definition files, the main window
// handed to the library, and the closing of every report window after a case.
#pragma once

#include "testsupport/test_database.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class RaporPenceresiTesti : public QObject {
protected:
    // Hands the library the main window, once the database is open.
    void anaPencereyiVer();
    // Closes every super report and plain report window and frees them.
    void pencereleriKapat();
    // Puts the real dialogs-library table back and closes the database.
    void veritabaniniKapat();
    // Writes definition file `ad` into the folder.
    bool yaz(const QString& ad, const QStringList& satirlar);

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    QTemporaryDir klasor_;
    QWidget ana_;
};
