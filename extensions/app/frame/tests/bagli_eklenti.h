// BagliEklenti: the set-up the application plug-ins' tests share for binding a plug-in as the
// client binds it: the built library copied alone into a temporary folder and loaded by the
// client's host with the test's main window and connection, the rights it asks and the windows
// it adds or removes recorded.
#pragma once

#include "eklenti_host.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace db { class Connection; }

struct BagliEklenti {
    using Yetki = std::function<QString(const QString& modul, const QString& anahtar)>;
    // `yetki` answers a right the plug-in asks ("module/key" is recorded first).
    BagliEklenti(db::Connection& c, Yetki yetki);
    // A plug-in that needs no firm database: no connection, every right answered empty.
    BagliEklenti();

    // Copies `dosya` as `ad` into the folder and loads the folder: the number of plug-ins loaded,
    // -1 when the copy failed.
    int yukle(const QString& dosya, const QString& ad);
    // "name (version)" of the first plug-in loaded.
    QString isimVeSurum() const;

    QTemporaryDir klasor;
    QWidget ana;
    QStringList sorulan, pencereler; // "module/key"; "ekle:name" and "kaldir:name"
    core::EklentiHost host;

private:
    BagliEklenti(db::Connection* c, Yetki yetki);
};
